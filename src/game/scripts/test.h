#pragma once

#include "engine/scene/scene_object.h"

// A tool for trying out rotation: holding the pointer turns `target`, and a cube keeps looking at it.
class Test : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  // Degrees per second for each pixel that the pointer is from `lastFingerPos`.
  float rotateSpeed = 2;

  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::SceneObject> cube;
  // Where the pointer came down.
  engine::Vec2 lastFingerPos{0};
};
