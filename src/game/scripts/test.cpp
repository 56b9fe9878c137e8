/*
 * Turns the target about its own up and right axes while the pointer is held.
 */
#include "game/scripts/test.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/rendering/shapes.h"
#include "engine/tasks/clock.h"

using namespace engine;

void Test::OnCreate() { cube = CreateShape(Shape::Cube); }

void Test::OnFrame() {
  if (Input::PointerPressed()) lastFingerPos = Input::PointerPosition();
  if (!Input::PointerHeld() || !target) return;

  // The offset is from where the press began, not from the last frame, so it sets a speed: 50
  // pixels at a rotateSpeed of 2 give 100 degrees per second, even while the pointer rests.
  const Vec2 angles = (Input::PointerPosition() - lastFingerPos) * rotateSpeed * Clock::Delta();
  target->Turn(target->Up(), -angles.x);
  target->Turn(target->Right(), angles.y);
  Log::Info("xAngle{0}", angles.x);
  Log::Info("yAngle{0}", angles.y);
  cube->LookAt(target->Position());
}
