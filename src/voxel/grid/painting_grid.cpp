/*
 * Flattens a grid to its front: for each x and y it takes the first filled cell along z. Rows are
 * stored one after another, and At counts on that order.
 */
#include "voxel/grid/painting_grid.h"

#include <utility>

using namespace engine;

namespace VoxelEngine2 {
namespace {

std::optional<VoxelBlock> FrontMost(const VoxelGrid& model, int x, int y) {
  for (int z = 0; z < model.Size().z; ++z) {
    if (const auto colorIndex = model.ColorIndexAt({x, y, z})) return VoxelBlock{*colorIndex};
  }
  return std::nullopt;
}

}  // namespace

PaintingGrid PaintingGrid::FrontOf(const VoxelGrid& model) {
  PaintingGrid face;
  face.size_ = Vec2i(model.Size());
  face.blocks_.reserve(size_t(face.size_.x) * face.size_.y);
  for (int y = 0; y < face.size_.y; ++y) {
    for (int x = 0; x < face.size_.x; ++x) face.blocks_.push_back(FrontMost(model, x, y));
  }
  return face;
}

const VoxelBlock* PaintingGrid::At(Vec3i cell) const {
  // The face is one cell deep, so z must be 0.
  if (!IsInside(cell, {size_, 1})) return nullptr;
  // With a width of 4, cell (1, 2) is entry 9.
  const auto& block = blocks_[cell.y * size_.x + cell.x];
  return block ? &*block : nullptr;
}

// The object itself is not const here, so the cast only removes what as_const added.
VoxelBlock* PaintingGrid::At(Vec3i cell) { return const_cast<VoxelBlock*>(std::as_const(*this).At(cell)); }

}  // namespace VoxelEngine2
