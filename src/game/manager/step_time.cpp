/*
 * Turns a local time into text of fixed width and back, by number alone. The reader accepts just
 * what the writer would have produced, since it writes its result again and compares.
 */
#include "game/manager/step_time.h"

#include <fmt/format.h>

#include <cstdio>

using namespace std::chrono;

std::string WriteStepTime(local_seconds time) {
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<local_seconds> ReadStepTime(const std::string& text) {
  int m = 0, d = 0, y = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &m, &d, &y, &hour, &minute, &second) != 6)
    return std::nullopt;
  // Rejects days that no calendar has, such as 02/30. An hour of 24 passes here, but rolls over to
  // the next day's 00 and fails the comparison below.
  const year_month_day date = year(y) / m / d;
  if (!date.ok()) return std::nullopt;

  // Writing it back shows up a time out of range, and anything that follows it.
  const local_seconds time = local_days(date) + hours(hour) + minutes(minute) + seconds(second);
  return WriteStepTime(time) == text ? std::optional(time) : std::nullopt;
}
