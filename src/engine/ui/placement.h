#pragma once

// The one reading of the interface's tree that drawing, touches and measuring share.

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Graphic;
class SceneObject;

// Where an object is on the screen, and all else that it has from its own elements and those above it.
struct Placement {
  // The object's rectangle, in its own space.
  Rect area;
  // From that space to screen pixels.
  glm::mat3 toScreen{1};
  // The part of the screen that the object may show in.
  Rect clip;
  float opacity = 1;
  int sortingOrder = 0;
  bool isTouchable = false;
  const Graphic* graphic = nullptr;

  Vec2 ToScreen(Vec2 localPoint) const { return toScreen * Vec3(localPoint, 1); }
  // Nothing while the object is scaled flat.
  std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

  Rect ScreenRect() const;
  std::optional<Rect> VisibleRect() const;
  bool TakesTouchAt(Vec2 screenPoint) const;
};

struct PlacedObject {
  SceneObject* object;
  Placement placement;
};

// What is drawn differs from what is touched by the scales that are only for the eye.
enum class PlacedFor { Drawing, Touching };

// Every active object on or below a root canvas, in the order of drawing.
std::vector<PlacedObject> PlaceAll(PlacedFor purpose);

// The same for one object, active or not, without visiting any but its parents. Nothing outside a root canvas.
std::optional<Placement> Place(const SceneObject& object);

}  // namespace engine
