/*
 * Brings polygons from an object's own space to the screen and hands them on as coloured vertices.
 * The placement supplies opacity, matrix and clip, and the queries read the same placement.
 */
#include "engine/ui/drawing/painter.h"

#include <algorithm>
#include <array>

#include "engine/ui/canvas.h"

namespace engine {

void Painter::Draw(Polygon polygon, Color color, const FlatGeometry::Style& style) {
  color.a *= placement_.opacity;
  polygon.Transform(placement_.toScreen);
  // The clip is in screen space, so the cut has to follow the transform.
  polygon.CutTo(placement_.clip);

  std::array<FlatGeometry::Vertex, Polygon::kMostCorners> vertices;
  std::ranges::transform(polygon.Corners(), vertices.begin(), [&](const Polygon::Corner& corner) {
    return FlatGeometry::Vertex{corner.position, corner.uv, color};
  });
  geometry_.AddPolygon(style, {vertices.data(), polygon.Corners().size()});
}

bool Painter::Shows(const Rect& area) const {
  Placement part = placement_;
  part.area = area;
  return part.VisibleRect().has_value();
}

float Painter::PixelsPerUnit() const {
  const glm::mat3& matrix = placement_.toScreen;
  // The matrix columns show how far one unit reaches along each axis, and the longer counts:
  // lengths 2 and 3 at 2 pixels per point give 6.
  return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))) * geometry_.pixelsPerPoint;
}

bool Painter::IsOnPixelGrid() const {
  constexpr float kTolerance = 1e-4f;
  const float scale = RootCanvas::PixelsPerUnit();
  // Comparing whole columns, not just lengths, also rules out turns and mirroring; the shift is
  // not looked at.
  return glm::distance(Vec2(placement_.toScreen[0]), Vec2(scale, 0)) < kTolerance &&
         glm::distance(Vec2(placement_.toScreen[1]), Vec2(0, scale)) < kTolerance;
}

}  // namespace engine
