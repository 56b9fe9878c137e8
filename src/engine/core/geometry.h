/*
 * Small value types for rectangles, boxes and rays, all computed directly from their corners or
 * origin. Nothing sorts the corners, so a max below min is possible and Rect treats it as empty.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  // Rectangles that do not meet give crossed corners, which IsEmpty reports: x from 0 to 2 and
  // from 5 to 6 gives min 5 and max 2.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
  // A default Bounds is the origin itself, so growing one from there keeps the origin inside.
  void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  // The smallest box along the axes that holds this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Summing absolute axes covers all eight corners: size (2, 4, 2) turned 90 degrees about z
    // becomes (4, 2, 2).
    return Around(
        TransformPoint(matrix, Center()),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
  }
  bool operator==(const Bounds&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
