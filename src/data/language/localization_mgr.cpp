/*
 * Keeps the game's texts by language and key, picks the current language from the device's locale
 * and looks texts up in it. A locale becomes a tag, the tag a language, and ChangeLanguage stores
 * that and tells the interface. AddLanguage fills the table that the lookups read.
 */
#include "data/language/localization_mgr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/ui/interface.h"

using namespace engine;

namespace {

// The tag of the language of a locale such as "pt_BR". For Chinese, what follows the language tells the script.
std::string SystemLanguageOf(std::string_view locale) {
  // Both spellings, "pt-BR" and "pt_BR", split into "pt" and "br".
  const std::vector<std::string> parts = Split(ReplaceAll(ToLower(locale), "-", "_"), '_');
  // A bare "zh" stays as it is and matches no tag in kLanguages, which is how it ends up as
  // English.
  if (parts[0] != "zh" || parts.size() == 1) return parts[0];
  constexpr std::string_view kTraditional[] = {"hant", "tw", "hk", "mo"};
  return std::ranges::count(kTraditional, parts[1]) > 0 ? "zh-TW" : "zh-CN";
}

// English stands in for every language that the game lacks, and for Chinese of no stated script.
LanguageName LanguageFor(std::string_view tag) {
  const auto known = std::ranges::find(kLanguages, tag, &Language::tag);
  // The position in the table is the enum's value: "th" is found at 5, which is c_thai. The two
  // must keep the same order.
  return known != kLanguages.end() ? static_cast<LanguageName>(known - kLanguages.begin()) : LanguageName::c_english;
}

std::optional<std::string> FillIn(std::string_view pattern, std::string_view value) {
  try {
    // The pattern comes from the table at run time, so a bad placeholder shows only here, as an
    // exception.
    return fmt::format(fmt::runtime(pattern), value);
  } catch (const fmt::format_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> LocalizationMgr::GetString(std::string_view key) {
  if (const std::string* text = Find(GetCurrentLanguageName(), key)) return *text;
  Log::Error("{} 当前语言没有配置", key);
  return std::nullopt;
}

void LocalizationMgr::CheckSystemLanguage(bool isFirst) {
  const std::string system = SystemLanguageOf(Device::Profile().locale);
  Log::Info("检测到当前的系统语言是{0}", system);
  ChangeLanguage(LanguageFor(system));

  // The exchange stands first so that the new tag is remembered even on the first check, which
  // raises no event.
  if (std::exchange(currentSysLanguage, system) == system || isFirst) return;
  Log::Info("检测到需要动态切换语言{}", GetCurrentLanguageName());
  OnLocalLize();
}

void LocalizationMgr::ChangeLanguage(LanguageName language) {
  currentLanguageName = language;
  Interface::SetTextLanguage(std::string(Describe(language).tag));
}

void LocalizationMgr::AddLanguage(std::string_view language, std::string_view key, std::string_view text) {
  const auto [texts, isNewLanguage] = m_AllLanguage.try_emplace(std::string(language));
  if (isNewLanguage) Log::Info("获取配置表语言类型{}", language);
  // The text added first stays; a repeated key is only logged.
  if (!texts->second.emplace(key, text).second) Log::Info("重复添加了语言key值-->key:{},value:{}", key, text);
}

void LocalizationMgr::DynamicAddKeyToAllLauguage(std::string_view originalKey, std::string_view targetKey,
                                                 std::string_view targetvalue) {
  for (const auto& [language, tag] : kLanguages) {
    const std::string* pattern = Find(language, originalKey);
    // An existing target is kept. A language whose original is absent or cannot be filled in is
    // logged, and the loop goes on to the others.
    if (Find(language, targetKey)) {
      Log::Info("动态添加多语言:重复添加了语言key值-->key:{}", targetKey);
    } else if (const auto text = pattern ? FillIn(*pattern, targetvalue) : std::nullopt) {
      AddLanguage(language, targetKey, *text);
    } else {
      Log::Error("动态添加多语言出错originalKey: {},targetKey:{},targetvalue:{}", originalKey, targetKey, targetvalue);
    }
  }
}

// The pointer leads into the table itself; null means that the language or the key is unknown.
const std::string* LocalizationMgr::Find(std::string_view language, std::string_view key) {
  const auto texts = m_AllLanguage.find(language);
  if (texts == m_AllLanguage.end()) return nullptr;
  const auto text = texts->second.find(key);
  return text != texts->second.end() ? &text->second : nullptr;
}
