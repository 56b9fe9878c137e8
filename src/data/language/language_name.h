#pragma once

#include <array>
#include <string_view>

// The languages of the game's texts.
enum class LanguageName {
  c_english,
  c_chs,
  c_cht,
  c_japanese,
  c_korean,
  c_thai,
  c_vietnamese,
  c_indonesia,
  c_spanish,
  c_portuguese,
  c_french,
  c_russian,
};

// By value: each language's name, which is also its column in the language table.
inline constexpr std::array<std::string_view, 12> kLanguageNames = {
    "c_english",    "c_chs",       "c_cht",     "c_japanese",   "c_korean", "c_thai",
    "c_vietnamese", "c_indonesia", "c_spanish", "c_portuguese", "c_french", "c_russian",
};

constexpr std::string_view NameOf(LanguageName language) { return kLanguageNames.at(static_cast<int>(language)); }

// By value: the tag that tells text setting which language it is.
inline constexpr std::array<std::string_view, kLanguageNames.size()> kLanguageTags = {
    "en", "zh-CN", "zh-TW", "ja", "ko", "th", "vi", "id", "es", "pt", "fr", "ru",
};

constexpr std::string_view TagOf(LanguageName language) { return kLanguageTags.at(static_cast<int>(language)); }
