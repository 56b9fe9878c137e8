#pragma once

// A model's cell file: the numbered cells of its painting face, in layers, as JSON.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/record/fields.h"

// One cell.
struct VoxelInfo {
  int x = 0, y = 0, z = 0;
  int Index = 0;     // The colour number that the cell shows.
  int ISdyeing = 0;  // 1 when the cell is already painted as the model is built.
  std::uint8_t r = 0, g = 0, b = 0;
  int id = 0;  // Unique within the model; saved progress refers to cells by it.

  RECORD_FIELDS(x, y, z, Index, ISdyeing, r, g, b, id);
  bool operator==(const VoxelInfo&) const = default;
};

// The cells by layer number. The numbers are texts and sort as texts: "10" comes before "2".
using CellMap = std::map<std::string, std::vector<VoxelInfo>>;

// Nothing when the text is not a cell file. Any thread may call this.
std::optional<CellMap> ParseCellFile(std::string_view text);

std::string WriteCellFile(const CellMap& cells);
