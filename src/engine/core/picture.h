#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Pixels in memory. Like screen points and texture coordinates, they count from the bottom left.
struct Picture {
  Picture() = default;
  Picture(int width, int height, Color8 fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(size_t(width) * height, fill) {}

  Color8& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  Color8 At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color8> pixels;
};

enum class PngChannels { Rgb = 3, Rgba = 4 };

std::string EncodePng(const Picture& picture, PngChannels channels = PngChannels::Rgba);

// Nothing when the bytes are not a PNG file.
std::optional<Picture> DecodePng(std::string_view bytes);

}  // namespace engine
