/*
 * Stores the voxels in one flat block that covers more room than the model uses, so that most
 * growth needs no copying. The bounds lie within that room at all times, which is why a lookup has
 * to check the bounds alone.
 */
#include "bake/sculpt/clay.h"

#include <fmt/format.h>

#include <stdexcept>

#include "voxel/file/vox_format.h"

namespace bake {

using namespace engine;
using VoxelEngine2::kMaxModelSize;

namespace {

// Normals are kept as signed bytes: 0.5 becomes 63 and comes back as about 0.496.
constexpr float kNormalScale = 127;
constexpr int kSpareRoom = 16;

}  // namespace

Vec3 Clay::NormalAt(Vec3i cell) const { return Vec3(voxels_[IndexOf(cell)].normal) / kNormalScale; }

bool Clay::IsSeenFrom(Vec3i cell, Vec3i step) const {
  for (cell += step; bounds_.Contains(cell); cell += step) {
    if (IsFilled(cell)) return false;
  }
  return true;
}

void Clay::Fill(Vec3i cell, ColorId color, Vec3 normal) {
  if (!bounds_.Contains(cell)) {
    // Checked before anything changes, so a throw leaves the clay as it was.
    const CellBox grown = bounds_.With(cell);
    if (glm::any(glm::greaterThan(grown.Size(), Vec3i(kMaxModelSize)))) {
      throw std::runtime_error(fmt::format("the model grows beyond {} cells", kMaxModelSize));
    }
    if (!room_.Contains(cell)) MakeRoomFor(cell);
    bounds_ = grown;
  }
  voxels_[IndexOf(cell)] = {color, glm::i8vec3(normal * kNormalScale)};
}

void Clay::MakeRoomFor(Vec3i cell) {
  Clay larger;
  larger.bounds_ = bounds_;
  // A cell at 20 beside a room that ends at 10 extends it to 36.
  larger.room_ = room_.With(cell - kSpareRoom).With(cell + kSpareRoom);
  const Vec3i size = larger.room_.Size();
  larger.voxels_.resize(size_t(size.x) * size.y * size.z);
  bounds_.ForEach([&](Vec3i kept) { larger.voxels_[larger.IndexOf(kept)] = voxels_[IndexOf(kept)]; });
  *this = std::move(larger);
}

}  // namespace bake
