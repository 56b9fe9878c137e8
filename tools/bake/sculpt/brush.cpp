/*
 * Stamps a shape, given by its distance function, onto the clay. It boxes the cells that the shape
 * can reach, takes each of them back into the shape's space and changes those with a negative
 * distance, which lie inside. The brush's filters run before the distance is worked out.
 */
#include "bake/sculpt/brush.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "voxel/file/vox_format.h"

namespace bake {

using namespace engine;
using VoxelEngine2::kMaxModelSize;

namespace {

// From 0 up to 1, the same in every bake.
float Noise(Vec3i cell, int seed) {
  std::uint32_t hash = seed;
  for (const int coordinate : {cell.x, cell.y, cell.z}) {
    hash = (hash ^ std::uint32_t(coordinate)) * 0x9e3779b1;
    hash = (hash ^ hash >> 15) * 0x85ebca6b;
    hash ^= hash >> 13;
  }
  // 24 bits fit a float exactly, so the result cannot round up to 1.
  return (hash >> 8) / float(1 << 24);
}

CellBox CellsAround(const Shape& shape, const Mat4& placement) {
  // Converting a float that no int can hold is undefined, so corners of endless shapes are pulled
  // in first.
  constexpr float kFar = 1e6f;
  CellBox cells;
  CellBox{Vec3i(0), Vec3i(1)}.ForEach([&](Vec3i pick) {
    const Vec3 corner = TransformPoint(placement, glm::mix(shape.low - 0.5f, shape.high + 0.5f, Vec3(pick)));
    cells = cells.With(glm::round(glm::clamp(corner, -kFar, kFar)));
  });
  return cells;
}

// The way that the distance grows from one cell to the next.
Vec3 NormalOf(const Shape& shape, Vec3 point, const Mat4& toShape) {
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    // One cell's step along a model axis, as the shape's space sees it. The slope thus comes out
    // along the model's axes even when the shape is turned.
    const Vec3 step(toShape[axis]);
    slope[axis] = shape.distance(point + step) - shape.distance(point - step);
  }
  return Normalized(slope);
}

}  // namespace

void Brush::Stamp(const Shape& shape, const std::function<ColorId(Vec3)>& colorAt, Clay& clay) const {
  constexpr float kSkin = 2;  // deeper cells are not seen, so they need no normal
  // Only a brush that may change empty cells can make the model grow. Any other can stay within
  // the clay, however large its shape is.
  const bool adds = over[kNoColor];
  const CellBox around = CellsAround(shape, placement);
  const CellBox cells = adds ? around : around.Within(clay.Bounds());
  if (glm::any(glm::greaterThan(cells.Size(), Vec3i(2 * kMaxModelSize)))) {
    throw std::runtime_error("the shape is too large");
  }

  // Carving uncovers cells, which must not count as seen by the same stroke.
  std::vector<Vec3i> carved;
  const Mat4 toShape = glm::inverse(placement);
  cells.ForEach([&](Vec3i cell) {
    if (!over[clay.ColorAt(cell)] || (share < 1 && Noise(cell, seed) >= share)) return;
    const auto seen = [&](Direction side) { return clay.IsSeenFrom(cell, side.Step()); };
    if (!sides.empty() && std::ranges::none_of(sides, seen)) return;
    const Vec3 point = TransformPoint(toShape, cell);
    const float distance = shape.distance(point);
    // Put this way round, it also skips a distance that is not a number.
    if (!(distance < 0)) return;

    const ColorId color = colorAt(point);
    if (color == kNoColor) {
      if (clay.IsFilled(cell)) carved.push_back(cell);
    } else if (adds) {
      clay.Fill(cell, color, distance > -kSkin ? NormalOf(shape, point, toShape) : Vec3(0));
    } else {
      // `over` leaves out empty cells here, so the cell is filled, as Recolor demands. Its normal
      // stays.
      clay.Recolor(cell, color);
    }
  });
  for (const Vec3i cell : carved) clay.Recolor(cell, kNoColor);
}

}  // namespace bake
