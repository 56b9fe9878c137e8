#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/cells/cell_file.h"
#include "engine/core/math.h"
#include "voxel/grid/palette.h"
#include "voxel/grid/voxel_grid.h"

namespace bake {

// The palette bar has room for this many.
inline constexpr size_t kMostFaceColors = 19;

// A model that the game can play.
struct Model {
  // The grid has no empty margin, so the face reaches all four sides of this.
  engine::Vec2i FaceSize() const { return grid.Size(); }

  std::string name;
  std::string vox;  // The bytes of its .vox file; the rest is what the game's reader makes of them.
  VoxelEngine2::VoxelGrid grid{engine::Vec3i(0)};
  VoxelEngine2::Palette colors;

  // The painting face, bottom row first. Colour 1 is the commonest.
  std::vector<VoxelInfo> cells;
};

// Loads .vox files and model texts. One that the game could not play is a BakeError.
std::vector<Model> LoadModels(const std::vector<std::filesystem::path>& files);

}  // namespace bake
