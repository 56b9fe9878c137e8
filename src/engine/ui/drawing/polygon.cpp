/*
 * Holds a convex polygon in a fixed array and cuts it in place, one straight line at a time.
 * Positions and texture coordinates are cut together, so the picture stays where it was on what
 * remains.
 */
#include "engine/ui/drawing/polygon.h"

namespace engine {

Polygon::Polygon(const Rect& area, const Rect& uv)
    : corners_{{{area.min, uv.min},
                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                {area.max, uv.max},
                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}}} {}

Rect Polygon::Bounds() const {
  Rect bounds{corners_[0].position, corners_[0].position};
  for (const Corner& corner : Corners()) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
  // The edges are read from a copy, because keep overwrites the corners from the front.
  const Polygon whole = *this;
  const auto keep = [this](const Corner& corner) {
    if (count_ < kMostCorners) corners_[count_++] = corner;
  };
  count_ = 0;
  for (size_t i = 0; i < whole.count_; ++i) {
    const Corner& from = whole.corners_[i];
    const Corner& to = whole.corners_[(i + 1) % whole.count_];
    const float fromSide = glm::dot(from.position - point, normal);
    const float toSide = glm::dot(to.position - point, normal);
    if (fromSide >= 0) keep(from);
    // Strictly opposite sides only: a corner on the line is already kept above and would otherwise
    // appear twice.
    if (fromSide * toSide < 0) {
      // With distances 3 and -1, t is 3 / 4, the point where the distance reaches zero.
      const float t = fromSide / (fromSide - toSide);
      keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
  }
}

void Polygon::CutTo(const Rect& rect) {
  // Measured once, since cuts only shrink the shape; sides that do not stick out cost no cut.
  const Rect bounds = Bounds();
  if (bounds.min.x < rect.min.x) Cut(rect.min, {1, 0});
  if (bounds.min.y < rect.min.y) Cut(rect.min, {0, 1});
  if (bounds.max.x > rect.max.x) Cut(rect.max, {-1, 0});
  if (bounds.max.y > rect.max.y) Cut(rect.max, {0, -1});
}

void Polygon::Transform(const glm::mat3& matrix) {
  // The third component of 1 lets the matrix's shift take effect.
  for (size_t i = 0; i < count_; ++i) corners_[i].position = matrix * Vec3(corners_[i].position, 1);
}

}  // namespace engine
