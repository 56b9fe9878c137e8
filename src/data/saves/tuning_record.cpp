#include "data/saves/tuning_record.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"

namespace {

// The game adds these values to its counters again and again, so they stay far below what an int holds.
constexpr double kLargest = 1'000'000;

struct Range {
  std::string_view field;
  double lowest = 0, highest = kLargest;
};

constexpr Range kSpecialRanges[] = {
    {"AddPower_CD", 1},
    {"Power_topLimit", 1},
    {"time_countdown", -kLargest},
    // It is their product that is added.
    {"Brush_Limit", 0, kLargest / 100},
    {"Brush_multiple", 0, 100},
};

bool CanRunWith(std::string_view field, double value) {
  const Range* special = std::ranges::find(kSpecialRanges, field, &Range::field);
  const Range range = special != std::end(kSpecialRanges) ? *special : Range();
  return value >= range.lowest && value <= range.highest;
}

}  // namespace

GlobalDate::GlobalDate()
    : gamePropsDefine{
          .props_cd = 100,
          .unfilled_time = 20,
          .completion_lowerLimit = 0.5f,
          .props_bucket_probability = 0.5f,
          .props_magnifier_probability = 0.5f,
          .progressBar_time = 10,
          .bucket_default_amount = 3,
          .magnifier_default_amount = 3,
          .ad_fixed_bucket = 2,
          .ad_fixed_magnifier = 5,
          .ad_probability_bucket = 4,
          .ad_probability_magnifier = 10,
          .guide_amount_condition = 60,
          .Interstitial_Model = 2,
          .Interstitial_time = 100,
          .Panel_Model = 2,
          .Power_topLimit = 3000,
          .PowerNumber_perAD = 2000,
          .AddPower_CD = 360,
          .PowerNumber_perAdd = 100,
          .boom_default_amount = 3,
          .ad_fixed_boom = 3,
          .ad_probability_boom = 6,
          .Interstitial_CD = 0,
          .Brush_Limit = 10,
          .Brush_multiple = 10,
          .Power_Add = 500,
          .time_countdown = -1,
      } {}

bool GlobalDate::SetField(std::string_view name, std::string_view text) {
  bool changed = false;
  record::VisitField(*this, name, [&]<class Number>(Number& field) {
    const std::optional<Number> value = engine::ParseNumber<Number>(text);
    changed = value && CanRunWith(name, *value);
    if (changed) field = *value;
  });
  return changed;
}

bool GlobalDate::IsPlayable() const {
  bool playable = true;
  record::ForEachField(*this, [&](record::FieldInfo info, double value) { playable &= CanRunWith(info.name, value); });
  return playable;
}
