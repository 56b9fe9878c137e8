/*
 * Applies one pointer step to a view: first the yaw, then the tilt about the right axis which that
 * yaw gives.
 */
#include "game/cameras/orbit.h"

using namespace engine;

bool Orbit::Turn(SceneObject& rig, SceneObject& camera, Vec2 degreesPerPixel, PitchRange range) {
  if (ax == Vec2(0)) return true;
  const Vec2 degrees = ax * degreesPerPixel;
  camera.TurnAround(rig.Position(), kUp, -degrees.x);

  // At a tilt of 58, a step of 3 would pass 60 and is dropped whole, not clamped.
  if (mX + degrees.y < range.lowest || mX + degrees.y > range.highest) return false;
  mX += degrees.y;
  rig.Turn(camera.Right(), degrees.y);
  return true;
}
