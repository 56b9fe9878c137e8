// The camera's own moves over the painting view.

#include "engine/animation/tween.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"

using namespace engine;

namespace {

// The zoom at which a flight ends: close enough to read the numbers and to hit a cell.
constexpr float kCloseSize = 7;

constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomRate = 12;

constexpr float kFlightSeconds = 1;
constexpr Vec3 kBucketViewAngles{45, 45, 0};
constexpr int kBucketRetints = 10;

}  // namespace

// Zooms in on the tapped cell, or on the middle of the screen after a tap beside the model.
Task CameraMove::Move_Zoom_size() {
  const std::optional<RayHit> hit = CastRay(MainCamera->RayThrough(Input::PointerPosition()));
  const Vec2 centre = hit && hit->Object().Tag() == "box" ? Input::PointerPosition() : Vec2(Device::Screen()) / 2.0f;
  for (float elapsed = 0; elapsed <= kZoomSeconds;) {
    elapsed += Clock::Delta();
    Enlarge(centre.x, centre.y, (MainCamera->orthographicSize - kCloseSize) * kZoomRate * Clock::Delta());
    co_await NextFrame();
  }
}

void CameraMove::Move_bucket() {
  takenUpFor_ = Gestures::None;
  Camera& camera = *MainCamera;
  Tween::Position(camera.Object(), {objs.ResetX, objs.ResetY, objs.ResetZ}, kFlightSeconds);
  camera.Object().SetRotation(FromEuler(kBucketViewAngles));
  Tween::Position(*GameManager::Instance().boxs, Vec3(0), kFlightSeconds);
  Tween::Value(camera, camera.orthographicSize, static_cast<float>(objs.ResetSize), kFlightSeconds,
               [&camera](float value) { camera.orthographicSize = value; });
  StartTask("Move_Bucket_size", Move_Bucket_size());
}

Task CameraMove::Move_Bucket_size() {
  for (int i = 0; i < kBucketRetints; ++i) {
    GameManager::Instance().ShowCurrentColorforSelect();
    co_await Seconds(kFlightSeconds / kBucketRetints);
  }
}

void CameraMove::MoveTo_Magnifier(const SceneObject& center) {
  isMoveing_Magnifier = false;
  MainCamera->orthographicSize = kCloseSize;
  GameManager::Instance().ShowCurrentColorforSelect();

  SceneObject& camera = MainCamera->Object();
  const Vec3 target = center.Position() - camera.Forward() * glm::distance(camera.Position(), center.Position());
  Tween::Position(camera, target, kFlightSeconds).OnComplete([self = Ref(this)] {
    if (self) self->isMoveing_Magnifier = true;
  });
}

// A flight that outlived its view would drag the camera out of the next one.
void CameraMove::StopFlights() {
  StopTask("Move_Zoom_size");
  Tween::KillAll(*MainCamera);
  Tween::KillAll(MainCamera->Object());
  isMoveing_Magnifier = true;
}
