#pragma once

#include "engine/scene/scene_object.h"

class Easer_Showbox {
 public:
  Easer_Showbox() = delete;

  // Shows the object and pops it up from nothing to its full size, overshooting a little.
  static void ShowBox(engine::SceneObject& transform, float time);
};
