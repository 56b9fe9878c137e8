#pragma once

#include <span>
#include <vector>

#include "engine/rendering/graphics_device.h"

namespace host {

// Keeps account of a shadow map's backdrop: the depths that the casters which hold still leave, kept apart from the
// map. While the same casters go on moving, as a model does while it drops into its place, an area of the map can start
// from a copy of the backdrop, and only those casters are drawn again; the ones that hold still, such as the ground,
// are not handed to the driver each frame.
class ShadowBackdrop {
 public:
  enum class Use {
    None,   // The map is drawn from all its casters.
    Draw,   // The backdrop is to be drawn first, from the casters that it holds.
    Reuse,  // The backdrop holds what it should.
  };

  // For a drawing of the map of that size, wholly or within an area. Casters are told apart by their place in the list.
  Use Plan(int size, std::span<const engine::Mesh::Piece> casters, bool isWhole);

  // Whether the backdrop holds that caster; the others are drawn over it.
  bool Holds(size_t caster) const { return holds_[caster]; }

 private:
  // What makes a caster's depths in the map.
  struct Imprint {
    explicit Imprint(const engine::Mesh::Piece& caster);
    bool operator==(const Imprint& other) const = default;

    engine::Revision mesh, positions, indices;
    engine::Mat4 matrix;
  };

  bool IsUpToDate(int size, const std::vector<Imprint>& imprints) const;

  std::vector<Imprint> lastDrawn_;
  std::vector<bool> lastMoved_;
  // The backdrop: of what size, after which casters, and which of them it holds.
  int size_ = 0;
  std::vector<Imprint> drawn_;
  std::vector<bool> holds_;
};

}  // namespace host
