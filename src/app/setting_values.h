#pragma once

// Readers for the kinds of value that settings have. Each gives nothing for a text that is not of its kind.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace app {

template <class T>
std::optional<T> ReadChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
  }
  return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view text);
std::optional<bool> ReadSwitch(std::string_view text);
// Takes only the shapes of screen that every window fits.
std::optional<engine::Vec2i> ReadScreenSize(std::string_view text);
// The sizes that ReadScreenSize takes, in words.
std::string_view ScreenSizes();
std::optional<std::string> ReadHostName(std::string_view text);
std::optional<std::string> ReadMailAddress(std::string_view text);

// These two take the empty text too, for "none".
std::optional<std::string> ReadLocale(std::string_view text);
std::optional<std::string> ReadWebAddress(std::string_view text);

}  // namespace app
