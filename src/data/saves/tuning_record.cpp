#include "data/saves/tuning_record.h"

#include <cmath>
#include <optional>

#include "engine/core/text.h"

namespace {

bool CanRunWith(std::string_view field, double value) {
  if (!std::isfinite(value)) return false;
  if (field == "time_countdown") return true;
  if (field == "AddPower_CD" || field == "Power_topLimit") return value >= 1;
  return value >= 0;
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
