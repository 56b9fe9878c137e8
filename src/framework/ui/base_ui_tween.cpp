/*
 * Runs moves, scalings and delayed actions as tasks. The component that hosts a task decides how
 * long it lives: tasks on the window end when it is hidden, those on UIManager go on.
 */
#include "framework/ui/base_ui_tween.h"

#include <algorithm>

#include "engine/tasks/clock.h"
#include "framework/ui/ui_manager.h"

using namespace engine;

namespace Game::UI::Core {
namespace {

constexpr float kShortestMove = 0.0001f;

Task Slide(Ref<SceneObject> target, void (SceneObject::*set)(Vec3), Vec3 from, Vec3 to, float duration,
           Action onComplete, Curve curve) {
  const auto apply = [&](Vec3 value) {
    if (target) (*target.*set)(value);
  };
  // Without a target the loop is skipped.
  float percent = target ? 0 : 1;
  while (percent < 1) {
    // The lower bound avoids a division by zero: at a duration of 0, a frame of 0.02 s adds 200
    // and ends the loop. A duration of 0.5 s gains 0.04 per such frame.
    percent += Clock::Delta() / std::max(duration, kShortestMove);
    apply(curve.KeyCount() > 1 ? LerpUnclamped(from, to, curve.At(percent)) : Lerp(from, to, percent));
    co_await NextFrame();
  }
  // The last step can overshoot 1, so the exact end value is set here.
  apply(to);
  if (onComplete) onComplete();
}

Task CallAfter(Wait wait, bool waitForEndOfFrame, Ref<SceneObject> window, Action action) {
  co_await wait;
  if (waitForEndOfFrame) co_await EndOfFrame();
  if (window) action();
}

}  // namespace

void BaseUITween::MoveTo(SceneObject* target, Vec3 from, Vec3 to, float duration, Action onComplete, Curve curve) {
  StartTask(Slide(target, &SceneObject::SetLocalPosition, from, to, duration, std::move(onComplete), std::move(curve)));
}

void BaseUITween::ScaleTo(SceneObject* target, Vec3 from, Vec3 to, float duration, Action onComplete, Curve curve) {
  StartTask(Slide(target, &SceneObject::SetLocalScale, from, to, duration, std::move(onComplete), std::move(curve)));
}

void BaseUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action) {
  if (!action) return;
  // On UIManager the action survives a hide, and CallAfter drops it only if the window's object is
  // gone.
  Component& host = dependentSelf ? static_cast<Component&>(*this) : UIManager::Instance();
  host.StartTask(CallAfter(Seconds(delay), waitForEndOfFrame, Object(), std::move(action)));
}

void BaseUITween::DelayDoActionNextFrame(Action action) {
  if (action) UIManager::Instance().StartTask(CallAfter(NextFrame(), false, Object(), std::move(action)));
}

}  // namespace Game::UI::Core
