#pragma once

// Where interface objects are on the screen, in pixels from the bottom left. These work below a RootCanvas.

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class SceneObject;

// A screen point in the object's own space, where its pivot is the origin.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

// The upright rectangle around the object's own, whether it shows or not.
Rect ScreenRect(const SceneObject& object);

// The part of that which the screen's edges and the clips leave. Nothing when that is empty, or the object is inactive
// or faded out. What lies on top of the object makes no difference.
std::optional<Rect> VisibleRect(const SceneObject& object);

struct VisibleObject {
  SceneObject* object;
  Rect rect;
};

// Every object that has a VisibleRect, with or without a graphic, in the order of drawing.
std::vector<VisibleObject> VisibleObjects();

}  // namespace engine
