/*
 * Keeps or drops an event by its name, the level and a random draw. Names outside the sampled text
 * pass before the random source is touched.
 */
#include "analytics/events/log_policy.h"

#include <array>

#include "data/language/iso_language_code.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

using namespace engine;

LogPolicy& LogPolicy::Instance() {
  static LogPolicy policy;
  return policy;
}

bool LogPolicy::ShouldLog(std::string_view event_name) const {
  const bool isSampled = fill_events.find(event_name) != std::string::npos;
  if (!isSampled || exception || logLevel == LOGLEVEL::FULL) return true;
  // The test for a positive ratio makes OFF drop everything, even when the draw is exactly 0.
  return ratio > 0 && Random::Fraction() <= ratio;
}

// Only ever sets the flag, so a later call with another country does not undo a match.
void LogPolicy::SetExceptCountry(std::string_view country) {
  if (ISOLanguageCode::GetCountryCode() == ToUpper(country)) exception = true;
}

void LogPolicy::AppendFillEvent(std::string_view event_name) { (fill_events += '-') += event_name; }

void LogPolicy::SetLogLovel(LOGLEVEL level) {
  // In the order of LOGLEVEL: ONE_PERCENT is index 3 and gives 0.01. OFF is index 5, past the end,
  // and gives 0.
  constexpr std::array kRatioByLevel = {1.0f, 0.5f, 0.1f, 0.01f, 0.001f};
  const auto index = static_cast<std::size_t>(level);
  logLevel = level;
  ratio = index < kRatioByLevel.size() ? kRatioByLevel[index] : 0;
}
