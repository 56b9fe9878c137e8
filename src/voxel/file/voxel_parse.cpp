/*
 * Puts the voxels of the walked chunks straight into one grid, which a further "SIZE" in the same
 * file empties and reshapes. stored_ tells whether this read has made the grid, and lists the
 * voxels to take out again. Its spans point into the file's bytes, so they serve only during that
 * read.
 */
#include "voxel/file/voxel_parse.h"

#include "voxel/file/voxel_checks.h"

using namespace engine;

namespace VoxelEngine2 {

const VoxelGrid* VoxelParse::ParseInternal(std::optional<std::string_view> bytes) {
  // Makes the first "SIZE" of this read build a new grid.
  stored_.reset();
  if (bytes) WalkFile(*bytes);
  return Grid();
}

void VoxelParse::ForgetGrid() {
  allBlocks.reset();
  fileSize_ = Vec3i(0);
}

bool VoxelParse::Store(std::span<const FileVoxel> voxels, auto toSlot) {
  if (!allBlocks) return false;
  VoxelGrid::Slot* const origin = allBlocks->SlotAt({0, 0, 0});
  // The distance between slots for one step along each file axis, which saves turning every
  // position into a cell.
  const Vec3i stride{allBlocks->Offset(axes_.Xc), allBlocks->Offset(axes_.Yc), allBlocks->Offset(axes_.Zc)};
  const Vec3i size = fileSize_;
  bool clean = true;
  for (const FileVoxel voxel : voxels) {
    if (!IsInside(voxel.Position(), size)) {
      clean = false;
      continue;
    }
    VoxelGrid::Slot& slot = origin[voxel.x * stride.x + voxel.y * stride.y + voxel.z * stride.z];
    // Checked before the write, so a repeated cell is noticed; the later voxel wins.
    clean &= slot == VoxelGrid::kEmpty;
    slot = toSlot(voxel);
  }
  return clean;
}

void VoxelParse::OnSize(Vec3i fileSize) {
  if (stored_) {
    // Taking the voxels out again costs no more than the file is long. A new grid for every "SIZE" would let a
    // small file ask for 16 MB over and over.
    for (const auto voxels : *stored_) Store(voxels, [](FileVoxel) { return VoxelGrid::kEmpty; });
    allBlocks->Reshape(axes_.ToCell(fileSize));
  } else {
    allBlocks.emplace(axes_.ToCell(fileSize));
  }
  // Changed only now, because Store above still needs the old size.
  fileSize_ = fileSize;
  stored_.emplace();
}

void VoxelParse::OnVoxels(std::span<const FileVoxel> voxels) {
  if (stored_) stored_->push_back(voxels);
  const bool clean = Store(voxels, [](FileVoxel voxel) { return VoxelGrid::ToSlot(voxel.ColorIndex()); });
  if (!clean) LogOddVoxels(voxels);
}

void VoxelParse::LogOddVoxels(std::span<const FileVoxel> voxels) const {
  VoxelChecks checks;
  for (const FileVoxel voxel : voxels) {
    checks.CheckRepeat(axes_.ToCell(voxel.Position()));
    VoxelChecks::CheckRange(voxel.Position(), fileSize_);
  }
}

}  // namespace VoxelEngine2
