#include "engine/core/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace engine {

std::string EncodePng(const Picture& picture) {
  std::string bytes;
  if (picture.pixels.empty()) return bytes;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  // A file starts with the top row, so walk the rows backwards.
  const Color8* topRow = &picture.pixels[size_t(picture.height - 1) * picture.width];
  stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4, topRow, -4 * picture.width);
  return bytes;
}

std::optional<Picture> DecodePng(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG")) return std::nullopt;
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, nullptr, 4),
      stbi_image_free);
  if (!rows) return std::nullopt;

  Picture picture(width, height);
  const size_t rowBytes = size_t(width) * sizeof(Color8);
  for (int y = 0; y < height; ++y) std::memcpy(&picture.At(0, height - 1 - y), rows.get() + y * rowBytes, rowBytes);
  return picture;
}

}  // namespace engine
