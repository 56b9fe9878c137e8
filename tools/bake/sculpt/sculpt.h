#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "voxel/grid/palette.h"
#include "voxel/grid/voxel_grid.h"

namespace bake {

struct Sculpture {
  VoxelEngine2::VoxelGrid grid;  // Cropped to the filled cells.
  VoxelEngine2::Palette colors;

  // Where the grid's cell (0, 0, 0) lies in the coordinates of the text.
  engine::Vec3i origin{0};
};

// Builds the model that a text describes; docs/content.md has the language.
// A fault in the text is a std::runtime_error that names the line.
// `kit` is another text that runs first, for the colours and parts that it defines.
Sculpture Sculpt(std::string_view text, std::string_view kit = {});

}  // namespace bake
