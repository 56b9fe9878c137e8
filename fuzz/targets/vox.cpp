// A ".vox" file is either refused or can be meshed.

#include "fuzz/fuzz_target.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/meshing/voxel_helper.h"

using namespace VoxelEngine2;

// Meshing visits every cell, and larger grids would only slow the search down.
constexpr int kMostCellsToMesh = 32 * 32 * 32;

void FuzzOne(std::string_view bytes) {
  VoxelParse reader;
  try {
    if (!reader.ParseInternal(bytes)) return;
  } catch (const VoxError&) {
    return;
  }

  const VoxelGrid& grid = *reader.Grid();
  if (const auto size = grid.Size() + 1; size.x * size.y * size.z > kMostCellsToMesh) return;
  VoxelHelper mesher(grid, reader.Colors());
  mesher.setDebugInfo(false, true, engine::kBlack, 0.5f);
  mesher.BuildChunkUnlimit();
  PaintingGrid face = PaintingGrid::FrontOf(grid);
  VoxelHelper::BuildPaintingChunk(face, reader.Colors());
}
