#pragma once

// The picture from which the painting face takes its numbers: VoxelHelper::uvNumMax squares each way, counted row by
// row from the bottom left. Its grey value is the distance from the digits' outline, not the ink itself, so that the
// shader can draw a sharp edge at any size: one half on the outline, more inside.

namespace VoxelEngine2::NumberAtlas {

inline constexpr const char* kPath = "Voxel/Numbers";

// The distance, in widths of a square, over which the grey value goes from black to white.
inline constexpr float kRange = 0.25f;

}  // namespace VoxelEngine2::NumberAtlas
