#pragma once

#include <string_view>

#include "data/saves/tuning_record.h"

// Sets the fields that a list such as "props_cd,30|completion_lowerLimit,0.8" names, in its order.
// An item that cannot be used is logged and skipped.
void ApplyTuningChanges(std::string_view changes, GlobalDate& tuning);
