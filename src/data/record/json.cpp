/*
 * Turns points, colours and floats into compact JSON forms and back, and converts whole JSON
 * values to and from text without throwing on malformed text.
 */
#include "data/record/json.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/text.h"

namespace record {

double detail::Shortest(float value) {
  if (!std::isfinite(value)) return 0;
  // 0.1f goes through the text "0.1" to the double 0.1; a plain cast would be written as
  // 0.10000000149011612.
  return engine::ParseNumber<double>(fmt::to_string(value)).value_or(value);
}

WrittenJson Write(engine::Vec3 point) { return Write(std::vector{point.x, point.y, point.z}); }

WrittenJson Write(engine::Color8 color) { return fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

bool Read(const ReadJson& json, engine::Vec3& point) {
  return json.is_array() && json.size() == 3 && Read(json[0], point.x) && Read(json[1], point.y) &&
         Read(json[2], point.z);
}

bool Read(const ReadJson& json, engine::Color8& color) {
  constexpr size_t kDigits = 6;
  constexpr int kBase = 16;
  std::string hex;
  std::uint32_t rgb = 0;
  if (!Read(json, hex) || hex.size() != kDigits) return false;
  // A character that is no hexadecimal digit stops the parse early, so "12g456" ends after two
  // characters and is refused with `color` untouched.
  if (std::from_chars(hex.data(), hex.data() + kDigits, rgb, kBase).ptr != hex.data() + kDigits) return false;
  color = engine::Color8::From(engine::Color::Hex(rgb));
  return true;
}

std::string ToText(const WrittenJson& json) { return json.dump(-1, ' ', false, WrittenJson::error_handler_t::replace); }

ReadJson FromText(std::string_view text) { return ReadJson::parse(text, nullptr, /*allow_exceptions=*/false); }

}  // namespace record
