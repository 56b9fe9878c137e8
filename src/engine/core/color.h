#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A colour as it is shown (sRGB), each channel from 0 to 1. Alpha is not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color Grey(float value) { return {value, value, value, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Hue, saturation and value, each from 0 to 1.
  Vec3 ToHsv() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  auto operator<=>(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

// A colour in four bytes, in the order of a picture's pixels.
struct Color8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  static constexpr Color8 From(Color color) {
    constexpr auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }

  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  auto operator<=>(const Color8&) const = default;
};

}  // namespace engine
