// Counting the starts of the game, and the days on which the player comes back.

#include <chrono>
#include <limits>

#include "analytics/statistics_controller.h"
#include "engine/device/preferences.h"

using namespace engine;
using namespace std::chrono;

namespace {

constexpr std::string_view kStartsKey = "uac_open_times";
constexpr std::string_view kFirstStartKey = "uac_first_open_time";
// Stands for a first start that has not been stored yet.
constexpr int kNever = -1;

// Sent once, at a start from the day after the first until `lastDay`.
struct Retention {
  std::string_view event;
  std::string_view sentKey;
  // Inclusive, counted in calendar days from the first start, which is day 0.
  int lastDay;

  bool WasSent() const { return Preferences::GetInt(sentKey) == 1; }
};

constexpr Retention kNextDay{"retention_day1", "uac_retention_day1_logged", 1};
constexpr Retention kFirstWeek{"retention_week", "uac_retention_week_logged", 6};

void CountStart() {
  const int earlier = Preferences::GetInt(kStartsKey);
  // One more would overflow the int, so the count stays at its maximum.
  if (earlier == std::numeric_limits<int>::max()) return;
  const int starts = earlier + 1;
  Preferences::SetInt(kStartsKey, starts);
  // The count is compared for equality and grows by one at each start, so each of these events
  // belongs to a single start, the third or the tenth.
  if (starts == 3) StatisticsController::LogEventWithParam("open_time_three");
  if (starts == 10) StatisticsController::LogEventWithParam("open_time_ten");
}

void ReportRetention() {
  const int first = Preferences::GetInt(kFirstStartKey, kNever);
  // The first start only stores its time. Once both events have been sent, every start takes this
  // branch too, and no day is worked out any more.
  if (first == kNever || (kNextDay.WasSent() && kFirstWeek.WasSent())) {
    return Preferences::SetInt(kFirstStartKey, static_cast<int>(StatisticsController::UTCCurrent()));
  }

  // Read without a sign, the stored 32 bits go on working after 2038.
  const LocalTime firstStart = StatisticsController::UnixTimeStampToDateTime(static_cast<std::uint32_t>(first));
  // Counts local midnights and not spans of 24 hours: a first start at 23:50 and another at 00:10
  // are already one day apart.
  const auto day = (floor<days>(Clock::LocalWall()) - floor<days>(firstStart)).count();
  for (const Retention& retention : {kNextDay, kFirstWeek}) {
    // A start on day 1 sends both events, one on day 3 only the weekly one, and one on day 7
    // neither. A clock set back gives a negative day, which sends nothing.
    if (retention.WasSent() || day < 1 || day > retention.lastDay) continue;
    StatisticsController::LogEventWithParam(retention.event);
    Preferences::SetInt(retention.sentKey, 1);
  }
}

}  // namespace

void StatisticsController::UACLog() {
  CountStart();
  ReportRetention();
}

std::int64_t StatisticsController::UTCCurrent() { return floor<seconds>(Clock::Wall().time_since_epoch()).count(); }

double StatisticsController::GetUTCCurrentTimeStamp(bool mill) {
  const duration<double> elapsed = Clock::Wall().time_since_epoch();
  return mill ? duration<double, std::milli>(elapsed).count() : elapsed.count();
}

LocalTime StatisticsController::UnixTimeStampToDateTime(double seconds) {
  // The clock's time point needs a whole number of ticks, so the fraction is rounded to
  // milliseconds: 1.2346 seconds become 1235 milliseconds.
  return Clock::ToLocal(system_clock::time_point(round<milliseconds>(duration<double>(seconds))));
}
