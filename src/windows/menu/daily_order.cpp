/*
 * Works out how many days have passed since the stored first start and which models are listed on
 * such a day. The date is kept as text, so WriteDate and ReadDate must agree on one format. The
 * menu passes the count from DaysSinceFirstStart to OrderOfDay, which wraps it round the table.
 */
#include "windows/menu/daily_order.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/tasks/clock.h"

using namespace engine;

namespace {

namespace chrono = std::chrono;

// In English whatever the device's language, so that a change of language leaves the date readable.
std::string WriteDate(chrono::local_days date) {
  // The local day is treated as if it were a UTC day and written with gmtime, so no time zone can
  // shift the date.
  const auto midnight = chrono::system_clock::to_time_t(chrono::sys_days(date.time_since_epoch()));
  return fmt::format("{:%A, %d %B %Y}", fmt::gmtime(midnight));
}

std::optional<chrono::local_days> ReadDate(const std::string& text) {
  std::tm fields{};
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  if (!(stream >> std::get_time(&fields, "%A, %d %B %Y"))) return std::nullopt;
  // tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024. Comparing with
  // the written form also turns away a weekday that does not fit the date.
  const auto date = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  // A text that ends early is no failure to the stream, but does not read back the same.
  return date.ok() && WriteDate(chrono::local_days(date)) == text ? std::optional<chrono::local_days>(date)
                                                                  : std::nullopt;
}

}  // namespace

int DaysSinceFirstStart(std::optional<std::string>& gameStartTime) {
  const auto today = chrono::floor<chrono::days>(Clock::LocalWall());
  const std::optional<chrono::local_days> firstStart = ReadDate(gameStartTime.value_or(""));
  // A clock set back to before the first start would give a negative count, which OrderOfDay could
  // not use as an index.
  if (firstStart) return std::max(static_cast<int>((today - *firstStart).count()), 0);
  gameStartTime = WriteDate(today);
  return 0;
}

std::vector<int> OrderOfDay(std::span<const table::DateSequenceDefine> days, int day) {
  std::vector<int> order;
  if (days.empty()) return order;
  // With 30 rows, day 31 takes row 1. A row of "3,1,x,3" gives 3 and 1: the x is passed over
  // silently, and the second 3 is logged and dropped.
  for (const std::string& piece : Split(days[day % days.size()].ModelSequence, ',')) {
    const std::optional<int> number = ParseNumber<int>(piece);
    if (!number) continue;
    if (std::ranges::count(order, *number) == 0) {
      order.push_back(*number);
    } else {
      Log::Error("有重复的排序ID");
    }
  }
  return order;
}
