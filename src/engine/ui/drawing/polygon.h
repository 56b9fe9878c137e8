#pragma once

#include <array>
#include <span>

#include "engine/core/geometry.h"

namespace engine {

// A textured rectangle, and what straight cuts leave of it. Fills and clips are cut here, so that they break no batch.
class Polygon {
 public:
  // A cut adds at most one corner: this is room for a fill and a clip.
  static constexpr size_t kMostCorners = 12;

  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  explicit Polygon(const Rect& area, const Rect& uv = {Vec2(0), Vec2(1)});

  // Clockwise; fewer than three when nothing is left.
  std::span<const Corner> Corners() const { return {corners_.data(), count_}; }
  Rect Bounds() const;

  // Keeps the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(const Rect& rect);

  void Transform(const glm::mat3& matrix);

 private:
  std::array<Corner, kMostCorners> corners_;
  size_t count_ = 4;
};

}  // namespace engine
