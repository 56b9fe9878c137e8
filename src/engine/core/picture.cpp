/*
 * Converts between Picture and PNG bytes through the stb libraries. Picture counts rows from the
 * bottom and PNG from the top, so both directions flip the rows.
 */
#include "engine/core/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace engine {

std::string EncodePng(const Picture& picture, PngChannels channels) {
  const int pixelBytes = static_cast<int>(channels);
  std::string rows;
  rows.reserve(picture.pixels.size() * pixelBytes);
  // A file starts with the top row.
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color8 pixel = picture.At(x, y);
      // With Rgb only the first three bytes of the pixel are copied.
      rows.append(reinterpret_cast<const char*>(&pixel), pixelBytes);
    }
  }

  std::string file;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  // The final 0 tells stb that rows follow each other without padding. An empty picture skips the
  // call and gives an empty string.
  if (!rows.empty()) stbi_write_png_to_func(append, &file, picture.width, picture.height, pixelBytes, rows.data(), 0);
  return file;
}

std::optional<Picture> DecodePng(std::string_view bytes) {
  // stb_image reads other formats too, so the signature is checked first.
  if (!bytes.starts_with("\x89PNG")) return std::nullopt;
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, nullptr, 4),
      stbi_image_free);
  if (!rows) return std::nullopt;

  Picture picture(width, height);
  const size_t rowBytes = size_t(width) * sizeof(Color8);
  // In a picture of height 3, decoded row 0 lands in row 2.
  for (int y = 0; y < height; ++y) std::memcpy(&picture.At(0, height - 1 - y), rows.get() + y * rowBytes, rowBytes);
  return picture;
}

}  // namespace engine
