/*
 * Converts a colour to hue, saturation and value.
 */
#include "engine/core/color.h"

#include <cmath>

namespace engine {

Vec3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  if (chroma <= 0) return {0, 0, value};
  const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  // Adding 6 wraps negative sectors: -1 becomes 5, a hue of 5/6.
  return {std::fmod(sector + 6, 6.0f) / 6, chroma / value, value};
}

}  // namespace engine
