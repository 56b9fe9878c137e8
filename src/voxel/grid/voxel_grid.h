#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace VoxelEngine2 {

// Whether a cell lies in a grid of this size.
inline bool IsInside(engine::Vec3i cell, engine::Vec3i size) {
  return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y && cell.z >= 0 && cell.z < size.z;
}

// The cells of a model, each empty or holding a colour index from 0 to 254. y is up and z = 0 is the front.
class VoxelGrid {
 public:
  // One cell as it is stored.
  using Slot = std::uint8_t;
  static constexpr Slot kEmpty = 0;
  static constexpr Slot ToSlot(std::uint8_t colorIndex) { return colorIndex + 1; }
  static constexpr std::uint8_t ToColorIndex(Slot slot) { return slot - 1; }

  explicit VoxelGrid(engine::Vec3i size = {0, 0, 0}) { Reshape(size); }

  engine::Vec3i Size() const { return size_; }
  bool Contains(engine::Vec3i cell) const { return IsInside(cell, size_); }

  // Nothing for a cell that is empty or outside.
  std::optional<std::uint8_t> ColorIndexAt(engine::Vec3i cell) const {
    if (!Contains(cell) || *SlotAt(cell) == kEmpty) return std::nullopt;
    return ToColorIndex(*SlotAt(cell));
  }

  // The cell must lie inside.
  void Set(engine::Vec3i cell, std::uint8_t colorIndex) { *SlotAt(cell) = ToSlot(colorIndex); }

  // Gives an empty grid another size. It costs nothing unless the grid has never been that large.
  void Reshape(engine::Vec3i size);

  // For inner loops. Cells that follow each other along z are next to each other, and a shell of empty slots
  // surrounds the grid, so all 26 neighbours of a cell inside can be read without a range test.
  const Slot* SlotAt(engine::Vec3i cell) const { return &slots_[Offset(cell + 1)]; }
  Slot* SlotAt(engine::Vec3i cell) { return &slots_[Offset(cell + 1)]; }

  // How far apart the slots of two cells are.
  int Offset(engine::Vec3i step) const { return (step.y * (size_.x + 2) + step.x) * (size_.z + 2) + step.z; }

 private:
  engine::Vec3i size_{0};
  std::vector<Slot> slots_;
};

}  // namespace VoxelEngine2
