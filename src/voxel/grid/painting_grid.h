#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "voxel/grid/voxel_grid.h"

namespace VoxelEngine2 {

// One cell of the painting face. VoxelHelper::BuildPaintingChunk fills in where its quad is.
struct VoxelBlock {
  std::uint8_t colorIndex = 0;
  int vertBeginIndex = 0;  // The first of the quad's four vertices, within its sub-mesh.
  int subMeshIndex = 0;
};

// The flat picture that the player paints.
class PaintingGrid {
 public:
  // The front-most voxel of every column of the model.
  static PaintingGrid FrontOf(const VoxelGrid& model);

  engine::Vec2i Size() const { return size_; }

  // Null for a column without a voxel and for any address outside the grid, whose only z is 0.
  const VoxelBlock* At(engine::Vec3i cell) const;
  VoxelBlock* At(engine::Vec3i cell);

 private:
  engine::Vec2i size_{0};
  std::vector<std::optional<VoxelBlock>> blocks_;  // Row by row from the bottom.
};

}  // namespace VoxelEngine2
