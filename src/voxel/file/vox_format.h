#pragma once

// What the readers and the writer of ".vox" files share.

#include <cstdint>
#include <stdexcept>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace VoxelEngine2 {

// A voxel's coordinates are bytes, so no model is larger than this on any axis.
inline constexpr int kMaxModelSize = 256;

// One voxel as the file holds it: z is up, y is depth, and colours count from 1.
struct FileVoxel {
  std::uint8_t x = 0, y = 0, z = 0, color = 1;

  engine::Vec3i Position() const { return {x, y, z}; }

  // The voxel's entry of the palette.
  std::uint8_t ColorIndex() const { return color == 0 ? 0 : color - 1; }
};
static_assert(sizeof(FileVoxel) == 4 && alignof(FileVoxel) == 1, "Voxels are read in place from the file's bytes");

// One entry of the palette as the file holds it: a byte each for r, g, b and a.
using VoxelPattle = engine::Color8;

// A file that cannot be read. what() is one line that says why.
class VoxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace VoxelEngine2
