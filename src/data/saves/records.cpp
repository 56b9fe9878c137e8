#include "data/saves/records.h"

#include "data/saves/tuning_record.h"
#include "data/tables/excel_data_mgr.h"

namespace {

// Records may be made before the tables are loaded.
table::gamePropsDefine TuningInForce() {
  const auto& rows = ExcelDataMgr::Instance().Config().gameProps;
  return rows.empty() ? GlobalDate() : rows.front();
}

}  // namespace

Currency::Currency() {
  const table::gamePropsDefine tuning = TuningInForce();
  PaintbucketCount = tuning.bucket_default_amount;
  MagnifierCount = tuning.magnifier_default_amount;
  BoomCount = tuning.boom_default_amount;
}

TimeforGame::TimeforGame() : stepnumber(TuningInForce().Power_topLimit) {}
