#include "host/text/font_choice.h"

#include <fmt/format.h>

#include <utility>

namespace host {
namespace {

// By the start of the language's tag; the first match counts.
constexpr std::pair<std::string_view, std::string_view> kHanRegions[] = {
    {"ja", "JP"}, {"ko", "KR"}, {"zh-TW", "TC"}, {"zh-Hant", "TC"}, {"zh-HK", "HK"}};

std::string_view HanRegion(std::string_view language) {
  for (const auto& [prefix, region] : kHanRegions) {
    if (language.starts_with(prefix)) return region;
  }
  return "SC";
}

std::string_view LeadingFamily(std::string_view text, engine::FontWeight weight) {
  // Quicksand has no Cyrillic, and its digits and Latin letters would look borrowed beside Noto's.
  if (HasScript(text, G_UNICODE_SCRIPT_CYRILLIC)) return "Noto Sans";
  // Its regular weight is too thin for a phone.
  return weight == engine::FontWeight::Bold ? "Quicksand" : "Quicksand Medium";
}

}  // namespace

bool HasScript(std::string_view text, GUnicodeScript script) {
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) == script) return true;
  }
  return false;
}

std::string ChooseFamilies(std::string_view text, std::string_view language, engine::FontWeight weight) {
  return fmt::format("{},Noto Sans,Noto Sans Thai,Noto Sans CJK {}", LeadingFamily(text, weight), HanRegion(language));
}

}  // namespace host
