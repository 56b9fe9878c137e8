/*
 * Holds two ways of moving the main camera, both through PlaceMainCamera(), which does nothing
 * without one. The first puts it on a circle from a single angle; the second adds up a finger's
 * drags into pitch and yaw.
 */
#include "voxel/extras/cameras/voxel_camera.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/tasks/clock.h"

using namespace engine;

namespace {

// Short of the poles, where the view would flip.
constexpr float kSteepestPitch = 89;

void PlaceMainCamera(Vec3 position, Vec3 direction) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  camera->Object().SetPosition(position);
  camera->Object().SetRotation(LookRotation(direction));
}

}  // namespace

void VoxelCamera::AdJustCamera() {
  // An angle of 0 leaves the camera straight above the origin, and 90 brings it down level with
  // it.
  const Vec3 position = AngleAxis(cameraZrotation, kForward) * kUp * cameraDistance;
  PlaceMainCamera(position, -position);
}

namespace VoxelEngine2 {

void VoxelCamera::OnFrame() {
  if (!target || !canStart) return;
  // Without this, the first frame of a drag would turn the camera by the distance from where the
  // last one ended.
  if (Input::PointerPressed()) curFingerPos = Input::PointerPosition();
  if (!Input::PointerHeld()) return;
  const Vec2 lastFingerPos = std::exchange(curFingerPos, Input::PointerPosition());
  const Vec2 turn = (curFingerPos - lastFingerPos) * rotateSpeed;
  if (turn != Vec2(0)) _OnMoveCamera(turn.x * Clock::Delta(), turn.y * Clock::Delta());
}

void VoxelCamera::_OnMoveCamera(float xAngle, float yAngle) {
  cameraXangle = std::clamp(cameraXangle - yAngle, -kSteepestPitch, kSteepestPitch);
  cameraYangle += xAngle;
  // The summed angles turn the original eyeDir, not the last direction, so rounding errors do not
  // pile up.
  const Vec3 toTarget = FromEuler({cameraXangle, cameraYangle, 0}) * eyeDir * camearaDis;
  PlaceMainCamera(targetPos - toTarget, toTarget);
}

// The angles stay as they are, so the next drag goes on from them and not from this place.
void VoxelCamera::UpdateCameraPos() { PlaceMainCamera(targetPos - eyeDir * camearaDis, eyeDir); }

}  // namespace VoxelEngine2
