#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "voxel/file/vox_chunk_reader.h"
#include "voxel/grid/voxel_grid.h"

namespace VoxelEngine2 {

// Where a step along each of the file's axes leads in the grid. The default stands the model up and turns its front
// to the player: the file's (x, y, z) is the cell (x, z, y).
struct FileAxes {
  engine::Vec3i Xc{1, 0, 0};
  engine::Vec3i Yc{0, 0, 1};
  engine::Vec3i Zc{0, 1, 0};

  engine::Vec3i ToCell(engine::Vec3i position) const { return position.x * Xc + position.y * Yc + position.z * Zc; }
};

// Reads a ".vox" file into a grid and a palette (Colors). Of several models in one file, the last counts.
// A read changes only what the file's chunks set: without "SIZE" or "RGBA", the previous file's grid or colours stay.
class VoxelParse : private VoxChunkReader {
 public:
  // The axes must be the grid's own three, in any order.
  explicit VoxelParse(FileAxes axes = {}) : axes_(axes) {}

  // Reads the bytes, if there are any, and returns Grid(). Throws a VoxError on a malformed file.
  const VoxelGrid* ParseInternal(std::optional<std::string_view> bytes);
  const VoxelGrid* ParseExternal(std::optional<std::string_view> bytes) { return ParseInternal(bytes); }
  void Parse() {}

  // Null until a "SIZE" chunk has been read. The next read may change it.
  const VoxelGrid* Grid() const { return allBlocks ? &*allBlocks : nullptr; }
  void ForgetGrid();

  using VoxChunkReader::Colors;
  using VoxChunkReader::HasColors;

 private:
  void OnSize(engine::Vec3i fileSize) override;
  void OnVoxels(std::span<const FileVoxel> voxels) override;

  // Puts toSlot(voxel) into the cell of every voxel inside the grid. True when all were inside and found it empty.
  bool Store(std::span<const FileVoxel> voxels, auto toSlot);
  void LogOddVoxels(std::span<const FileVoxel> voxels) const;

  FileAxes axes_;
  engine::Vec3i fileSize_{0};
  std::optional<VoxelGrid> allBlocks;

  // All that the grid holds, once the file being read has made it.
  std::optional<std::vector<std::span<const FileVoxel>>> stored_;
};

}  // namespace VoxelEngine2
