// Panning and zooming the painting view.

#include <utility>

#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/ui/pointer/pointer_system.h"
#include "game/cameras/camera_move.h"
#include "game/cameras/finger_point.h"
#include "game/game_manager.h"

using namespace engine;

namespace {

constexpr float kWheelZoomPerSecond = 40;
constexpr float kPinchZoomPerPixelSecond = 1.5f;
constexpr float kControlZoom = 100;
constexpr float kSpringBackRate = 7;
constexpr float kSmallestSize = 1;
constexpr float kTapSlackPixels = 0.1f;
constexpr float kShortestGlide = 0.1f;

GameManager& Manager() { return GameManager::Instance(); }

}  // namespace

void CameraMove::OnFrame() {
  if (Manager().curentGameScene != GameScene::ColouringScene) takenUpFor_ = Gestures::None;
  switch (Manager().curentGameScene) {
    case GameScene::ColouringScene:
      return HandlePaintingInput();
    case GameScene::CreatScene:
      return GameRespons::Update_Creat();
    case GameScene::MainUIScene:
      return;
  }
}

void CameraMove::HandlePaintingInput() {
  const GameManager& game = Manager();
  const Vec2 pointer = Input::PointerPosition();
  if (game.boxs && game.IsGuid() && game.FlashSceneing && !isFinishedView_) {
    CenterZoom_Phone();
  } else {
    // A touch that began unseen is no tap.
    down = false;
  }
  if (const float direction = glm::sign(Input::Wheel()); direction != 0) {
    Enlarge(pointer.x, pointer.y, direction * kWheelZoomPerSecond * Clock::Delta());
  }
  if (Input::PointerPressed()) AnchorPan(pointer);

  if (AreGesturesAllowed()) {
    TakeUpFingers(Gestures::Painting);
    CameraMoveByTouch();
  } else if (Canplay && !isWaitiforendig) {
    TakeUpFingers(Gestures::Orbit);
    if (Input::PointerHeld()) return CamerarotatebyUser_Ph();
    if (glm::length(orbit_.ax) >= kShortestGlide) CamerarotatebyUser_();
  } else {
    takenUpFor_ = Gestures::None;
  }
  if (Input::PointerReleased()) isDown = isTapZoomPending_ = false;
}

bool CameraMove::AreGesturesAllowed() const {
  const GameManager& game = Manager();
  return CanMove && game.IsUseprop() && isMoveing_Magnifier && !game.IsTouchedUI() && game.FlashSceneing;
}

// Fingers that went down, moved or lifted while the gestures were held back hold the view as they find it: nothing
// moves until they move.
void CameraMove::TakeUpFingers(Gestures gestures) {
  if (std::exchange(takenUpFor_, gestures) == gestures) return;
  if (gestures == Gestures::Orbit) {
    // A press seats the orbit itself.
    if (!Input::PointerHeld() || Input::PointerPressed()) return;
    orbit_.startPont = Input::PointerPosition();
    isDown = true;
    return;
  }
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() == 1) return HandOver(touches[0].position);
  // A pinch begins again where its fingers are, so that their spread meanwhile is no zoom.
  m_isSinleFinger = true;
}

// A tap zooms in, unless the view is closer already than the model opened.
void CameraMove::CenterZoom_Phone() {
  if (Input::TouchCount() != 1) {
    down = false;
    return;
  }
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began) down = true;
  if (touch.phase == TouchPhase::Cancelled || glm::length(touch.delta) > kTapSlackPixels) down = false;
  if (touch.phase != TouchPhase::Ended || !m_isSinleFinger || !std::exchange(down, false)) return;

  const SceneObject* selected = PointerSystem::Selected();
  if (MainCamera->orthographicSize >= size && (!selected || selected->Layer() != kInterfaceLayer)) StartZoomFlight();
}

void CameraMove::CenterZoom() {
  if (MainCamera->orthographicSize != size || (Input::Wheel() == 0 && !Input::PointerPressed())) return;
  const SceneObject* selected = PointerSystem::Selected();
  if (!selected || selected->Name() != "Btn_Return") StartZoomFlight();
}

void CameraMove::StartZoomFlight() {
  isTapZoomPending_ = true;
  StartTask("Move_Zoom_size", Move_Zoom_size());
}

void CameraMove::CameraMoveByTouch() {
  const std::span<const Touch> touches = Input::Touches();
  if (canScale && touches.empty()) SpringBack();
  if (canScale && touches.size() == 2) HandleTwoFingers(touches[0], touches[1]);
  // The other fingers of a pinch may lift in one frame, or while the gestures were held back.
  if (touches.size() == 1 && !(canPan && m_isSinleFinger)) HandOver(touches[0].position);
  if (touches.size() == 1 && m_isSinleFinger && !touches[0].IsOver() && !Manager().IsTouchedUI()) Pan();
}

void CameraMove::CameraMove_Eidtor() {
  if (Input::PointerHeld() && !isTapZoomPending_) Pan();
}

void CameraMove::SpringBack() {
  // With no finger down no pinch is under way, even if its end fell into a frame that took no gestures.
  canPan = m_isSinleFinger = true;

  float& current = MainCamera->orthographicSize;
  if (current > MaxSize) current = Lerp(current, MaxSize, kSpringBackRate * Clock::Delta());
  if (current < MinSize) current = Lerp(current, MinSize, kSpringBackRate * Clock::Delta());
}

void CameraMove::HandleTwoFingers(const Touch& first, const Touch& second) {
  if (first.IsOver() || second.IsOver()) {
    HandOver(second.IsOver() ? first.position : second.position);
  } else if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) {
    Pinch(first.position, second.position);
  }
}

void CameraMove::Pinch(Vec2 first, Vec2 second) {
  if (std::exchange(m_isSinleFinger, false)) {
    canPan = false;
    oldPos1 = first;
    oldPos2 = second;
    poscame = (first + second) / 2.0f;
  }
  const float spread = glm::distance(first, second) - glm::distance(oldPos1, oldPos2);
  Enlarge(poscame.x, poscame.y, spread * Clock::SmoothDelta() * kPinchZoomPerPixelSecond);
  oldPos1 = first;
  oldPos2 = second;
}

// The finger that stays of a pinch pans on from where it is.
void CameraMove::HandOver(Vec2 screenPoint) {
  AnchorPan(screenPoint);
  canPan = m_isSinleFinger = true;
}

void CameraMove::AnchorPan(Vec2 screenPoint) {
  const SceneObject* cells = Manager().boxs;
  if (cells) offect = PointUnderFinger(*MainCamera, screenPoint, *cells) - cells->Position();
}

void CameraMove::Pan() {
  SceneObject* cells = Manager().boxs;
  if (!cells || !canPan || Manager().ISblank) return;
  Vec3 target = PointUnderFinger(*MainCamera, Input::PointerPosition(), *cells) - offect;
  // Only across the view: a step along it would carry the model out of sight, where no touch reaches it.
  const Vec3 forward = MainCamera->Object().Forward();
  target -= forward * glm::dot(target - cells->Position(), forward);
  FollowFinger(*cells, target);
}

void CameraMove::Enlarge(float x, float y, float delta) {
  float& current = MainCamera->orthographicSize;
  if (current - delta < kSmallestSize) {
    current = kSmallestSize;
    return;
  }
  SceneObject& camera = MainCamera->Object();
  camera.SetPosition(LerpUnclamped(camera.Position(), CamareMoveScale({x, y, 0}), delta / current));
  current -= delta;
  Manager().ShowCurrentColorforSelect();
}

void CameraMove::OnScaleCallback(float dis) {
  float& zoom = MainCamera->isOrthographic ? MainCamera->orthographicSize : MainCamera->fieldOfView;
  zoom = glm::clamp(zoom - kControlZoom * dis, MinSize, MaxSize);
  Manager().ShowCurrentColorforSelect();
}

Vec3 CameraMove::CamareMoveScale(Vec3 screenPoint) const { return MainCamera->ScreenToWorld(screenPoint); }

float CameraMove::GetAllNumber() const { return MainCamera->orthographicSize; }

float CameraMove::Cameraoptical() const { return 1 - (MainCamera->orthographicSize - MinSize) / CanPaint; }
