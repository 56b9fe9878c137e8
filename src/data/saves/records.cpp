#include "data/saves/records.h"

#include <algorithm>

#include "data/saves/tuning_record.h"
#include "data/tables/excel_data_mgr.h"

namespace {

// Records may be made before the tables are loaded.
table::gamePropsDefine TuningInForce() {
  const auto& rows = ExcelDataMgr::Instance().Config().gameProps;
  return rows.empty() ? GlobalDate() : rows.front();
}

void Bound(auto&... counters) { ((counters = std::clamp(counters, 0, kLargestCounter)), ...); }

}  // namespace

Currency::Currency() {
  const table::gamePropsDefine tuning = TuningInForce();
  PaintbucketCount = tuning.bucket_default_amount;
  MagnifierCount = tuning.magnifier_default_amount;
  BoomCount = tuning.boom_default_amount;
}

TimeforGame::TimeforGame() : stepnumber(TuningInForce().Power_topLimit) {}

void GameDate::BoundCounters() {
  Level = std::max(Level, 0);
  BoxHight = std::max(BoxHight, 1);
}

void UserDate::BoundCounters() {
  Bound(Town_Completed, Island_Completed, Home_Completed, All_Completed, completcount, Town_Deploy, Island_Deploy,
        Home_Deploy, ALL_Deploy, Gametimes);
}

void Currency::BoundCounters() { Bound(PaintbucketCount, MagnifierCount, BoomCount, ISevaluate); }

void TimeforGame::BoundCounters() { Bound(stepnumber, time, LimtStep); }

void CreatModel::BoundCounters() { Bound(Times); }
