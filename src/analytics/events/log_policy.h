#pragma once

#include <string>
#include <string_view>

// Decides which events are kept. The frequent ones about loading ads are sampled; all others are kept.
// Sampling draws from the random source, which belongs to the main thread.
class LogPolicy {
 public:
  enum class LOGLEVEL { FULL, HALF, ONE_TENTH, ONE_PERCENT, THOUSANDTH, OFF };

  static LogPolicy& Instance();

  // An event is sampled when its name occurs anywhere in the text of sampled names, also as part of one.
  bool ShouldLog(std::string_view event_name) const;

  // Keeps every event if the device is in that country.
  void SetExceptCountry(std::string_view country);
  void AppendFillEvent(std::string_view event_name);
  // Sets the share of the sampled events that is kept.
  void SetLogLovel(LOGLEVEL level);

 private:
  bool exception = false;
  std::string fill_events = "ad_load_delay-ad_load_failed-ad_load_success-";
  LOGLEVEL logLevel = LOGLEVEL::ONE_PERCENT;
  float ratio = 0.01f;
};
