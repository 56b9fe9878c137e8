/*
 * Sizes a grid's slots, shell included; the buffer grows but never shrinks.
 */
#include "voxel/grid/voxel_grid.h"

namespace VoxelEngine2 {

void VoxelGrid::Reshape(engine::Vec3i size) {
  size_ = size;
  const size_t needed = size_t(size.x + 2) * (size.y + 2) * (size.z + 2);
  if (needed > slots_.size()) slots_.resize(needed);
}

}  // namespace VoxelEngine2
