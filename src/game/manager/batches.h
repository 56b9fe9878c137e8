#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "common/scene_box.h"

// A run of cells that change on the screen together. Only the last batch can be short, and no pause follows it.
struct CellBatch {
  std::span<SceneBox* const> cells;
  bool isFull;
};

// A size below 1 counts as 1.
inline std::vector<CellBatch> InBatches(std::span<SceneBox* const> cells, int size) {
  const size_t full = std::max(size, 1);
  std::vector<CellBatch> batches;
  for (size_t first = 0; first < cells.size(); first += full) {
    const size_t count = std::min(full, cells.size() - first);
    batches.push_back({cells.subspan(first, count), count == full});
  }
  return batches;
}
