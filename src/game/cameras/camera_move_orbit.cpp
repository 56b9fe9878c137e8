// Turning about a finished model.

#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"

using namespace engine;

namespace {

constexpr PitchRange kDragPitch{-30, 60};
constexpr PitchRange kGlidePitch{0, 90};
constexpr float kSpinSeconds = 3;

}  // namespace

void CameraMove::StartRotate() {
  StopFlights();
  // Undo the panning first: the rig goes to the model, which hangs under the cell root.
  GameManager::Instance().boxs->SetPosition(Vec3(0));
  ShowFinishedView();
  isWaitiforendig = true;
  Canplay = false;
}

void CameraMove::CanRota() {
  isWaitiforendig = false;
  Canplay = true;
}

void CameraMove::CamerarotatebyUser_Ph() {
  if (Input::TouchCount() > 1) isDown = false;
  if (Input::TouchCount() == 1) DragOrbit(kDragPitch);
}

void CameraMove::CamerarotatebyUser() {
  if (Input::PointerHeld()) DragOrbit(kGlidePitch);
}

void CameraMove::DragOrbit(PitchRange range) {
  if (!GameManager::Instance().boxs_parent) return;
  orbit_.ax = orbit_.startPont - Input::PointerPosition();
  if (Input::PointerPressed()) {
    // The step leads from where the touch before ended, which is no movement of this one.
    orbit_.ax = Normalized(orbit_.ax);
    isDown = true;
  }
  if (!isDown) {
    // Nor is the way to a finger that is not dragging; a glide would fling the view by it.
    orbit_.ax = Vec2(0);
    return;
  }
  orbit_.startPont = Input::PointerPosition();
  TurnByStep(range);
}

void CameraMove::CamerarotatebyUser_() {
  if (!GameManager::Instance().boxs_parent) return;
  orbit_.Damp(TurnByStep(kGlidePitch) ? Damper : 1);
}

bool CameraMove::TurnByStep(PitchRange range) {
  return orbit_.Turn(Object(), MainCamera->Object(), Vec2(Clock::Delta() * _RotationSpeed), range);
}

Task CameraMove::RunRota() {
  Canplay = false;
  for (float elapsed = 0;; elapsed += Clock::Delta()) {
    Camerarotateslef();
    if (Canplay && (Input::PointerPressed() || elapsed > kSpinSeconds)) break;
    co_await NextFrame();
  }
  isWaitiforendig = false;
}

void CameraMove::Camerarotateslef() {
  const SceneObject* centre = GameManager::Instance().boxs_parent;
  if (centre) MainCamera->Object().TurnAround(centre->Position(), kUp, Clock::Delta() * RotationSpeed_slef);
}
