#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

// One finger on the interface, from its press to its release, or a turn of the wheel. Points are screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  // The movement in this frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // Notches; away from the player is positive.
  float wheel = 0;

  // The topmost graphic under the finger, now and at the press.
  Ref<SceneObject> hit;
  Ref<SceneObject> pressHit;
  // The objects whose handlers took the press, and would take a drag.
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragTarget;

  // Whether this frame found a graphic under the finger, even if a handler has since hidden or destroyed it: the tap
  // that closes a window must not also reach the scene.
  bool isOverInterface = false;
  bool canClick = false;
  bool isDragging = false;
  // A handler may clear this at the press to have the drag begin with the first movement.
  bool usesDragThreshold = true;

  bool IsMoving() const { return delta != Vec2(0); }
};

}  // namespace engine
