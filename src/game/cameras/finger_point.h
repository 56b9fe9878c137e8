#pragma once

#include "engine/rendering/camera.h"
#include "engine/tasks/clock.h"

// What a finger holds of an object: the point of the world under a screen point, as far from the camera as the object.
inline engine::Vec3 PointUnderFinger(const engine::Camera& camera, engine::Vec2 screenPoint,
                                     const engine::SceneObject& object) {
  return camera.ScreenToWorld({screenPoint, camera.WorldToScreen(object.Position()).z});
}

// Moves a dragged object one frame's way towards the finger. It trails a little, which hides the finger's jitter.
inline void FollowFinger(engine::SceneObject& object, engine::Vec3 target) {
  constexpr float kEagerness = 40;
  object.SetPosition(engine::Lerp(object.Position(), target, kEagerness * engine::Clock::Delta()));
}
