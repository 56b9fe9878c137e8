/*
 * Converts between a cell file's JSON text and its layers of cells by way of the record functions.
 */
#include "data/cells/cell_file.h"

#include <algorithm>
#include <ranges>

#include "data/record/json.h"
#include "engine/core/text.h"

namespace {

bool IsLayerNumber(const std::string& key) { return engine::ParseNumber<int>(key).has_value(); }

}  // namespace

std::optional<CellMap> ParseCellFile(std::string_view text) {
  std::optional<CellMap> cells = record::Read<CellMap>(record::FromText(text));
  // One key that is not a whole number refuses the whole file, so callers can parse each key as an
  // int.
  if (cells && !std::ranges::all_of(std::views::keys(*cells), IsLayerNumber)) return std::nullopt;
  return cells;
}

std::string WriteCellFile(const CellMap& cells) { return record::ToText(record::Write(cells)); }
