#pragma once

#include <string_view>
#include <vector>

#include "data/record/fields.h"
#include "data/tables/logger.h"
#include "data/tables/rows.h"

namespace quillet {
class DataReader;
}

namespace table {

// All the game's tables, each with its rows in the order of the file.
struct Table {
  std::vector<DateSequenceDefine> DateSequence;
  std::vector<gamePropsDefine> gameProps;
  std::vector<languageDefine> language;
  std::vector<mapinfoDefine> mapinfo;
  std::vector<mapinfo_BDefine> mapinfo_B;
  std::vector<sceneDataDefine> sceneData;
  std::vector<sceneinfoDefine> sceneinfo;
  std::vector<sortinfoDefine> sortinfo;
  std::vector<voxelDataDefine> voxelData;

  RECORD_FIELDS(DateSequence, gameProps, language, mapinfo, mapinfo_B, sceneData, sceneinfo, sortinfo, voxelData);

  quillet::Logger TableLogger;

  // What the file's header must carry.
  static constexpr std::string_view GetBuildID() { return "d41d8cd98f00b204e9800998ecf8427e"; }

  // Appends the rows of the file's body, where the reader must stand. On quillet::OutOfBound the rows before the
  // broken one stay.
  static void Deserialize(Table& tables, quillet::DataReader& reader);

  // Fills one row of any of the tables from the reader of its record.
  template <class Row>
  static void Deserialize(Row& row, quillet::DataReader& reader);

  // The tuning in force: row 0 of gameProps. Raises std::out_of_range when that table is empty.
  gamePropsDefine& GetgameProps() { return gameProps.at(0); }
  const gamePropsDefine& GetgameProps() const { return gameProps.at(0); }
};

}  // namespace table
