/*
 * Feeds the table manager from a table file that a test can change beforehand. LoadTables writes
 * out `tables` as they are at that moment; LoadTableFile stores the bytes, restarts the engine and
 * lets the manager read them. Changes to `tables` therefore need another load.
 */
#pragma once

#include "data/tables/excel_data_mgr.h"
#include "data/tables/table_writer.h"
#include "support/engine_test.h"

// An engine whose table file holds `tables`: a tuning row, two models in one scene and one in none.
class DataTest : public EngineTest {
 protected:
  bool LoadTables(std::string_view map = "mapinfo") { return LoadTableFile(WriteTableFile(tables), map); }

  bool LoadTableFile(std::string_view bytes, std::string_view map = "mapinfo") {
    resources.Write("Config.bytes", bytes);
    Restart();
    return manager.InitData(map);
  }

  ExcelDataMgr& manager = ExcelDataMgr::Instance();
  // Index and ListIndex differ in each model, so that mixing them up shows.
  table::Table tables{
      .gameProps = {{.bucket_default_amount = 99, .Power_topLimit = 99}},
      .mapinfo = {{.Index = 1, .ModleNamne = "cat", .ListIndex = 11, .IsLock = "Y", .SceneName = "Home", .Version = 3},
                  {.Index = 2, .ModleNamne = "bus", .ListIndex = 12, .IsLock = "N", .SceneName = "Home", .Version = 3},
                  {.Index = 3, .ModleNamne = "egg", .ListIndex = 13, .IsLock = "Y"}},
      .sceneinfo = {{.Index = 2, .SceneName = "Home"}},
  };
};
