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

struct Language {
  std::string_view name;  // Also its column in the language table.
  std::string_view tag;   // What devices and fonts call it.
};

// In the order of LanguageName.
inline constexpr std::array<Language, 12> kLanguages = {{
    {"c_english", "en"},
    {"c_chs", "zh-CN"},
    {"c_cht", "zh-TW"},
    {"c_japanese", "ja"},
    {"c_korean", "ko"},
    {"c_thai", "th"},
    {"c_vietnamese", "vi"},
    {"c_indonesia", "id"},
    {"c_spanish", "es"},
    {"c_portuguese", "pt"},
    {"c_french", "fr"},
    {"c_russian", "ru"},
}};

constexpr const Language& Describe(LanguageName language) { return kLanguages.at(static_cast<int>(language)); }
