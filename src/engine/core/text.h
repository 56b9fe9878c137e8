#pragma once

// Small operations on UTF-8 text. None of them depends on the locale.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// The pieces between the separators, empty ones included: an empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The first `count` characters, or all of a shorter text. It never cuts through a character.
std::string_view FirstCharacters(std::string_view text, int count);

// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Percent-encodes the text for any part of a URL. A space becomes "%20": only some readers take "+" for one.
std::string EscapeUrl(std::string_view text);

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// The number that the whole text spells, white space around it aside; nothing when it spells none or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
