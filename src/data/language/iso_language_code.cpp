/*
 * Asks Java for the default locale anew at each call and reads the country and the language from
 * it.
 */
#include "data/language/iso_language_code.h"

#include "engine/core/text.h"
#include "engine/device/java.h"
#include "services/mediation/debug_utils.h"

using namespace engine;

namespace {

JavaRef DefaultLocale() {
  JavaRef locale = Java::Class("java.util.Locale")->Call<JavaRef>("getDefault");
  if (!locale) DebugUtils::DebugLog("AdSample-locale null");
  return locale;
}

}  // namespace

std::string ISOLanguageCode::GetCountryCode() {
  const JavaRef locale = DefaultLocale();
  return locale ? ToUpper(locale->Call<std::string>("getCountry")) : "";
}

std::optional<std::string> ISOLanguageCode::GetLanguageCode() {
  const JavaRef locale = DefaultLocale();
  if (!locale) return std::nullopt;
  // Java gives an empty country for a locale that has none, and the result then ends in the
  // underscore, such as "th_".
  return locale->Call<std::string>("getLanguage") + "_" + locale->Call<std::string>("getCountry");
}
