#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/language/language_name.h"
#include "engine/core/event.h"

// Holds every text by language and key, and knows the player's language.
class LocalizationMgr {
 public:
  LocalizationMgr() = delete;

  // The text in the current language, or nothing: no other language is tried.
  static std::optional<std::string> GetString(std::string_view key);

  // Takes the language from the device. When that has changed and this is not the first check, raises OnLocalLize.
  static void CheckSystemLanguage(bool isFirst);
  // Also gives the interface the language's own forms of characters. Raises no event.
  static void ChangeLanguage(LanguageName language);

  static std::string_view GetCurrentLanguageName() { return Describe(currentLanguageName).name; }
  static LanguageName GetCurrentLanguageType() { return currentLanguageName; }

  // Of two texts for one key and language, the first stays.
  static void AddLanguage(std::string_view language, std::string_view key, std::string_view text);
  // Adds `targetKey` to every language: the text of `originalKey` with `targetvalue` in place of "{0}".
  static void DynamicAddKeyToAllLauguage(std::string_view originalKey, std::string_view targetKey,
                                         std::string_view targetvalue);

  static bool IsInit() { return !m_AllLanguage.empty(); }
  static void Clear() { m_AllLanguage.clear(); }

  // Tells whoever shows a text to read it again.
  static inline engine::Event<void()> OnLocalLize;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  static const std::string* Find(std::string_view language, std::string_view key);

  static inline std::map<std::string, Texts, std::less<>> m_AllLanguage;
  static inline LanguageName currentLanguageName = LanguageName::c_english;
  static inline std::string currentSysLanguage;
};
