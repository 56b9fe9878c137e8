#pragma once

#include "engine/rendering/flat_geometry.h"
#include "engine/ui/drawing/polygon.h"
#include "engine/ui/placement.h"

namespace engine {

// Takes shapes in one object's own space, and adds what its placement leaves of them to the screen's geometry.
class Painter {
 public:
  Painter(FlatGeometry& geometry, const Placement& placement) : geometry_(geometry), placement_(placement) {}

  void Draw(Polygon polygon, Color color, const FlatGeometry::Style& style = {});

  // Whether any of that rectangle is within the clip.
  bool Shows(const Rect& area) const;

  // How many pixels of the surface that is drawn on, which need not be the screen's size, one unit comes to.
  float PixelsPerUnit() const;

  // Whether the object is neither turned nor scaled against the canvas, so that its pictures can lie on whole pixels.
  bool IsOnPixelGrid() const;
  // For such an object: a point's place on the surface, in pixels.
  Vec2 ToPixels(Vec2 point) const { return placement_.ToScreen(point) * geometry_.pixelsPerPoint; }

 private:
  FlatGeometry& geometry_;
  Placement placement_;
};

}  // namespace engine
