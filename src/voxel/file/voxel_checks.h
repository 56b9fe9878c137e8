#pragma once

#include <set>
#include <tuple>

#include "engine/core/math.h"

namespace VoxelEngine2 {

// Logs what is odd about the voxels of one "XYZI" chunk.
class VoxelChecks {
 public:
  // Logs an error when the cell has been here before.
  void CheckRepeat(engine::Vec3i cell);

  // Logs, and returns false, when the cell is outside a grid of this size.
  static bool CheckRange(engine::Vec3i cell, engine::Vec3i size);

 private:
  std::set<std::tuple<int, int, int>> posCached;
};

}  // namespace VoxelEngine2
