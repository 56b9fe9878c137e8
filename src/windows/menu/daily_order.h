#pragma once

// The gallery's order changes every midnight, counted from the day of the first start.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/tables/rows.h"

// The whole days from the stored date of the first start until today, and 0 for a date in the future.
// A date that is missing or cannot be read is replaced by today's.
int DaysSinceFirstStart(std::optional<std::string>& gameStartTime);

// The models' ListIndex numbers in that day's order, each once. The days of the table come round again.
std::vector<int> OrderOfDay(std::span<const table::DateSequenceDefine> days, int day);
