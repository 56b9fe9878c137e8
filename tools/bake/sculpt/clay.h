#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace bake {

// A colour's number in a .vox file, from 1.
using ColorId = std::uint8_t;
inline constexpr ColorId kNoColor = 0;

// The cells from `low` to `high`, both included. It starts empty.
struct CellBox {
  bool Empty() const { return glm::any(glm::lessThan(high, low)); }
  engine::Vec3i Size() const { return Empty() ? engine::Vec3i(0) : high - low + 1; }
  bool Contains(engine::Vec3i cell) const { return glm::clamp(cell, low, high) == cell && !Empty(); }
  CellBox With(engine::Vec3i cell) const { return {glm::min(low, cell), glm::max(high, cell)}; }
  CellBox Within(const CellBox& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (int z = low.z; z <= high.z; ++z) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) visit(engine::Vec3i(x, y, z));
      }
    }
  }

  engine::Vec3i low{std::numeric_limits<int>::max()};
  engine::Vec3i high{std::numeric_limits<int>::min()};
};

// A model while it is being shaped: a grid that grows in any direction.
class Clay {
 public:
  // Holds every cell that was ever filled.
  const CellBox& Bounds() const { return bounds_; }

  ColorId ColorAt(engine::Vec3i cell) const { return bounds_.Contains(cell) ? voxels_[IndexOf(cell)].color : kNoColor; }
  bool IsFilled(engine::Vec3i cell) const { return ColorAt(cell) != kNoColor; }

  // The way that the smooth shape faced which filled this cell; shading by it shows no steps.
  engine::Vec3 NormalAt(engine::Vec3i cell) const;

  // Whether nothing hides the cell when one looks at it from far along `step`.
  bool IsSeenFrom(engine::Vec3i cell, engine::Vec3i step) const;

  // Throws when the model would outgrow kMaxModelSize.
  void Fill(engine::Vec3i cell, ColorId color, engine::Vec3 normal);

  // For a filled cell. kNoColor empties it.
  void Recolor(engine::Vec3i cell, ColorId color) { voxels_[IndexOf(cell)].color = color; }

 private:
  struct Voxel {
    ColorId color = kNoColor;
    glm::i8vec3 normal{0};
  };

  size_t IndexOf(engine::Vec3i cell) const {
    const engine::Vec3i size = room_.high - room_.low + 1;
    cell -= room_.low;
    return (size_t(cell.z) * size.y + cell.y) * size.x + cell.x;
  }

  void MakeRoomFor(engine::Vec3i cell);

  CellBox bounds_;
  CellBox room_;  // what voxels_ covers
  std::vector<Voxel> voxels_;
};

}  // namespace bake
