#pragma once

#include <array>

#include "engine/core/color.h"

namespace VoxelEngine2 {

// A model's colours, by a voxel's colour index. No voxel reaches the last entry.
using Palette = std::array<engine::Color, 256>;

// Every channel of every entry is 0, alpha included.
inline constexpr Palette kBlankPalette = [] {
  Palette palette;
  palette.fill(engine::kTransparent);
  return palette;
}();

}  // namespace VoxelEngine2
