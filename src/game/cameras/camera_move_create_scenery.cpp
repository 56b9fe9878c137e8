/*
 * Steers the camera rig over a scenery: one finger orbits, two moving the same way drag the
 * terrain, two moving otherwise dolly the camera, and a pressed object slides along with the
 * pointer. Update_CreatScene, bound to an event in OnCreate, handles the touches first and then
 * lets the terrain and the orbit glide on with what the gestures left behind. Double keeps a
 * single finger from orbiting while a two-finger gesture runs, and CanPlay shuts the input out
 * during a flight by MoveToModeltra.
 */
#include "game/cameras/camera_move_create_scenery.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "engine/rendering/camera.h"
#include "engine/ui/pointer/pointer_system.h"
#include "game/cameras/finger_point.h"
#include "game/destinations.h"
#include "game/game_manager.h"

using namespace engine;

namespace {

// Degrees per second, sideways and up, for each pixel that the finger moves in a frame.
constexpr Vec2 kOrbitSpeed{5, 5 * 0.8f};
constexpr PitchRange kPitch{-15, 60};
constexpr float kShortestOrbitGlide = 0.05f;
constexpr float kGlideDamping = 0.1f;
constexpr float kDampingAtPitchLimit = 0.5f;

constexpr float kDollyPerPixel = 0.002f;
constexpr float kNearest = 3, kFarthest = 25;

constexpr float kRigFlightSeconds = 1;
constexpr float kApproachSeconds = 0.5f;
constexpr float kApproachDistance = 4;
constexpr float kInputBackSeconds = 0.6f;

bool IsPointerOverWindow() { return PointerSystem::Raycast(Input::PointerPosition()) != nullptr; }

}  // namespace

void CameraMove_CreateScenery::OnCreate() {
  GameRespons::Update_Creat.Add(this, &CameraMove_CreateScenery::Update_CreatScene);
  GameRespons::Onint_Create_Move.Add(this, &CameraMove_CreateScenery::Onint);
  GameRespons::Return_Create.Add(this, &CameraMove_CreateScenery::Return_Menu_Create);
}

void CameraMove_CreateScenery::Onint() {
  orbit_.mX = 0;
  speed_ = Vec3(0);
  camera->Object().LookAt(Object().Position());
  CanPlay = Double = false;
}

void CameraMove_CreateScenery::Return_Menu_Create(int target) {
  if (target != kToUnlockedModel) Input::SetMultiTouchEnabled(false);
}

void CameraMove_CreateScenery::Update_CreatScene() {
  const GameManager& game = GameManager::Instance();
  const std::span<const Touch> touches = Input::Touches();
  // A finger that lifts over a window, or during a flight, is not seen to lift: with none down, none is at work.
  if (touches.empty()) Double = IsSelect = isNotTouch = false;
  if (!boxs || game.curentGameScene != GameScene::CreatScene || game.IsTouchedUI() || CanPlay) return;

  if (touches.size() == 2) HandleTwoFingers(touches[0], touches[1]);
  if (touches.size() == 1 && !Double) HandleOneFinger();

  if (Input::PointerReleased()) {
    IsSelect = false;
    up = true;
  }
  GlideTerrain();
  // While the pointer is held, CamerarotatebyUser already turns the rig by the same step.
  if (glm::length(orbit_.ax) >= kShortestOrbitGlide && !Input::PointerHeld() && !Input::KeyHeld(Key::A)) {
    CamerarotatebyUser_();
  }

  if (Input::PointerPressed() && !IsSelect) {
    ShotRay();
    // Set on the press, so that the first Move_Go starts from an offset of zero.
    start = Input::PointerPosition();
  }
  if (Input::PointerHeld() && IsSelect && SelectGo_Hit) {
    // The exchange yields the former position and stores the present one, so each call moves by
    // one step only: from x = 100 to 110 the offset is -10.
    Move_Go(*SelectGo_Hit, std::exchange(start, Input::PointerPosition()) - Input::PointerPosition());
  }
}

void CameraMove_CreateScenery::HandleOneFinger() {
  // A press on a window leaves isNotTouch unset, so dragging on from there does not turn the rig.
  if (Input::PointerPressed() && !IsPointerOverWindow()) isNotTouch = true;
  if (Input::PointerReleased()) isNotTouch = false;
  if (isNotTouch) CamerarotatebyUser();
}

void CameraMove_CreateScenery::HandleTwoFingers(const Touch& first, const Touch& second) {
  const Vec2 midpoint = (first.position + second.position) / 2.0f;
  if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
    Double = true;
    AnchorTerrain(midpoint);
  } else if (first.IsOver() || second.IsOver()) {
    AnchorTerrain(midpoint);
    orbit_.ax = Vec2(0);
    // Without a start point, the finger that stays down takes no orbit step from where an earlier
    // touch was.
    hasStartPont_ = Double = false;
    // The remaining finger will have no press of its own to set this, so it is allowed to orbit
    // from here.
    if (!IsPointerOverWindow()) isNotTouch = true;
  } else if (Double && first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
    orbit_.ax = Vec2(0);
    up = false;
    // The sign of the dot product tells the gestures apart: steps of (3, 0) and (2, 1) give 6 and
    // drag, while (3, 0) and (-2, 0) give -6 and zoom. Steps at right angles give 0 and zoom too.
    if (glm::dot(first.position - Odl1, second.position - Odl2) > 0) {
      DragTerrain(midpoint);
    } else {
      // Renewed while zooming, so that a drag that follows does not jump by what the midpoint has
      // moved meanwhile.
      AnchorTerrain(midpoint);
      Dolly(glm::distance(first.position, second.position) - glm::distance(Odl1, Odl2));
    }
  } else {
    // What one finger does alone adds up until both have moved.
    return;
  }
  Odl1 = first.position;
  Odl2 = second.position;
}

void CameraMove_CreateScenery::AnchorTerrain(Vec2 screenPoint) {
  offect = PointUnderFinger(*camera, screenPoint, *boxs) - boxs->Position();
}

void CameraMove_CreateScenery::DragTerrain(Vec2 screenPoint) {
  const Vec3 held = PointUnderFinger(*camera, screenPoint, *boxs) - offect;
  // Only x and the height are limited; the height is the terrain's own and not the finger's. end
  // also becomes the target of the glide after release.
  speed_ = end = {glm::clamp(held.x, MinX, MaxX), glm::clamp(boxs->Position().y, Miny, Maxy), held.z};
  FollowFinger(*boxs, end);
}

void CameraMove_CreateScenery::GlideTerrain() {
  constexpr float kShortestGlide = 0.2f;
  if (!up || glm::length(speed_) <= kShortestGlide) return;
  // speed_ starts as a copy of the target and serves here as a countdown: a length of 10 falls
  // below 0.2 after 38 calls, which ends the glide. The terrain meanwhile covers a tenth of the
  // remaining way per call.
  speed_ = Lerp(speed_, Vec3(0), kGlideDamping);
  boxs->SetPosition(Lerp(boxs->Position(), end, kGlideDamping));
}

void CameraMove_CreateScenery::Dolly(float spreadPixels) {
  SceneObject& eye = camera->Object();
  const Vec3 rig = Object().Position();
  eye.LookAt(rig);
  eye.MoveAlongOwnAxes(kForward * (Clock::Delta() * speed * spreadPixels * kDollyPerPixel));

  // A camera that has sunk below the rig has overshot it.
  const float distance = glm::distance(eye.Position(), rig) * (eye.Position().y < rig.y ? -1 : 1);
  // An overshoot to 1 unit below the rig counts as -1 and is clamped to 3. Forward still points as
  // LookAt left it, so stepping back along it returns the camera to the side it came from.
  const float allowed = std::clamp(distance, kNearest, kFarthest);
  if (allowed != distance) eye.SetPosition(rig - eye.Forward() * allowed);
}

void CameraMove_CreateScenery::CamerarotatebyUser() {
  if (hasStartPont_) orbit_.ax = orbit_.startPont - Input::PointerPosition();
  // That step leads from where the touch before ended, which is no movement of this one.
  if (Input::PointerPressed() && glm::length(orbit_.ax) > 1) orbit_.ax = Normalized(orbit_.ax);
  orbit_.startPont = Input::PointerPosition();
  hasStartPont_ = true;
  TurnByStep();
}

void CameraMove_CreateScenery::CamerarotatebyUser_() {
  // A turn that reports false damps the step here as well as below, so the glide dies out sooner.
  if (!TurnByStep()) orbit_.Damp(kDampingAtPitchLimit);
  orbit_.Damp(kGlideDamping);
}

bool CameraMove_CreateScenery::TurnByStep() {
  return orbit_.Turn(Object(), camera->Object(), kOrbitSpeed * Clock::Delta(), kPitch);
}

// Picks what the pointer is on; or what lies behind that, if anything does.
void CameraMove_CreateScenery::ShotRay() {
  const Ray ray = camera->RayThrough(Input::PointerPosition());
  const std::optional<RayHit> hit = CastRay(ray);
  // SelectGo_Hit keeps the former pick when the ray hits nothing, so IsSelect must be tested along
  // with it.
  IsSelect = hit.has_value();
  if (hit) SelectGo_Hit = CastRay({hit->point, ray.direction}).value_or(*hit).Object();
}

// Slides the object over the ground as the camera sees it. `offset` leads from the pointer back to where it was.
void CameraMove_CreateScenery::Move_Go(SceneObject& object, Vec2 offset) const {
  // The move follows the object's own axes, so its yaw is taken off the camera's: with the camera
  // at 90 degrees and the object at 30, turning by 60 makes the slide follow the camera.
  const float yaw = ToEuler(camera->Object().Rotation()).y - ToEuler(object.Rotation()).y;
  object.MoveAlongOwnAxes(AngleAxis(yaw, kUp) * Vec3(-offset.x, 0, -offset.y) * Clock::Delta());
}

// Flies in two stages: the rig moves level until it is over the target, then the camera closes in
// along its line of sight. endfuc runs as the second stage begins, not when it ends. onStart is
// called unchecked, so it must not be empty.
void CameraMove_CreateScenery::MoveToModeltra(Vec3 target, Action endfuc, const Action& onStart) {
  onStart();
  Double = false;
  CanPlay = true;
  const Vec3 above{target.x, Object().Position().y, target.z};
  Tween::Position(Object(), above, kRigFlightSeconds).OnComplete([self = Ref(this), target, endfuc] {
    SceneObject& eye = self->camera->Object();
    Tween::Position(eye, target - eye.Forward() * kApproachDistance, kApproachSeconds);
    // Longer than the approach of 0.5 seconds, so input returns only after the camera has arrived.
    self->CallLater("InputBack", kInputBackSeconds, [self] { self->CanPlay = false; });
    if (endfuc) endfuc();
  });
}

void CameraMove_CreateScenery::Stop() {
  Tween::KillAll(Object());
  Tween::KillAll(camera->Object());
}

Vec3 CameraMove_CreateScenery::GetIntersectWithLineAndPlane(Vec3 point, Vec3 direction, Vec3 planeNormal,
                                                            Vec3 planePoint) {
  const Vec3 along = Normalized(direction);
  // From (0, 10, 0) straight down to a plane through the origin with normal (0, 1, 0), the
  // quotient is -10 / -1 = 10 and the result is the origin. The normal's length cancels out, but a
  // direction parallel to the plane would divide by zero.
  return point + along * (glm::dot(planePoint - point, planeNormal) / glm::dot(along, planeNormal));
}

void CameraMove_CreateScenery::Move_Creat_Move() {
  constexpr float kDragSpeed = 10;
  if (!boxs || Input::TouchCount() == 0) return;
  boxs->MoveAlongOwnAxes(Vec3(Input::Touches().front().delta, 0) * kDragSpeed * Clock::Delta());
}

Task CameraMove_CreateScenery::run_Camera_tra(Vec3 point) {
  constexpr float kLongestSeconds = 1.5f, kCloseEnough = 6, kDollyRate = 0.01f;
  // The camera moves along its own forward axis, not towards the point, so the time limit ends the
  // loop if it never comes close enough.
  for (float elapsed = 0; elapsed < kLongestSeconds; elapsed += Clock::Delta()) {
    if (glm::distance(camera->Object().Position(), point) <= kCloseEnough) break;
    camera->Object().MoveAlongOwnAxes(kForward * (Clock::Delta() * speed * kDollyRate));
    co_await NextFrame();
  }
}
