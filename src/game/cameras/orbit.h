#pragma once

#include "engine/scene/scene_object.h"

// How far, in degrees, a view may tilt from where it began.
struct PitchRange {
  float lowest, highest;
};

// A camera's way around its rig under the player's finger: sideways the camera circles the rig, up and down the rig
// tilts.
struct Orbit {
  // Turns by `ax`, at so many degrees per pixel. Leaves out the tilt, and gives false, when it would leave the range.
  bool Turn(engine::SceneObject& rig, engine::SceneObject& camera, engine::Vec2 degreesPerPixel, PitchRange range);

  // Takes that share off the step, for a glide.
  void Damp(float share) { ax = engine::Lerp(ax, engine::Vec2(0), share); }

  engine::Vec2 ax{0};         // The step: the pointer's position a frame ago, less its position now.
  engine::Vec2 startPont{0};  // That earlier position.
  float mX = 0;               // The tilt so far.
};
