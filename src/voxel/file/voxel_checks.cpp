/*
 * Reports repeated and outlying cells. A checker remembers its cells for as long as it lives, so
 * each chunk needs a new one.
 */
#include "voxel/file/voxel_checks.h"

#include "engine/core/log.h"
#include "voxel/grid/voxel_grid.h"

using namespace engine;

namespace VoxelEngine2 {

void VoxelChecks::CheckRepeat(Vec3i cell) {
  if (!posCached.emplace(cell.x, cell.y, cell.z).second)
    Log::Error("出现重复位置块{0},{1},{2}", cell.x, cell.y, cell.z);
}

bool VoxelChecks::CheckRange(Vec3i cell, Vec3i size) {
  const bool inside = IsInside(cell, size);
  if (!inside) Log::Info("it's out of size");
  return inside;
}

}  // namespace VoxelEngine2
