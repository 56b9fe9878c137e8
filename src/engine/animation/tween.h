#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct RunningTween;

// Moves a value from what it is now to a goal, in game time:
//
//   Tween::Scale(hand, Vec3(1.5f), 0.5f).WithEase(Ease::Linear).Repeat(Tween::Loop::Yoyo);
//
// A tween runs whether or not this handle is kept, also while its target is inactive, and ends with its target.
// One of no duration takes its goal at once. Of two that move the same value, the younger has the last word.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Position(SceneObject& object, Vec3 to, float seconds);
  static Tween LocalPosition(SceneObject& object, Vec3 to, float seconds);
  static Tween LocalX(SceneObject& object, float to, float seconds);
  static Tween AnchoredPosition(SceneObject& object, Vec2 to, float seconds);
  static Tween Scale(SceneObject& object, Vec3 to, float seconds);

  // Any other value. `set` is only called while the target exists.
  template <class T, class Set>
  static Tween Value(const Tracked& target, T from, T to, float seconds, Set set) {
    return Start(target, seconds, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
  }

  // Stops all tweens, or all of one target, where they are.
  static void KillAll();
  static void KillAll(const Tracked& target);

  // The ease is OutQuad unless one is given.
  Tween& WithEase(Ease ease);
  Tween& Repeat(Loop loop, int passes = kForever);
  // Not called for a tween that was killed or lost its target.
  Tween& OnComplete(Action action);

  // Stops the tween where it is. Safe at any time.
  void Kill();
  bool IsRunning() const;

 private:
  friend class Engine;
  static Tween Start(const Tracked& target, float seconds, std::function<void(float)> apply);
  static void AdvanceAll(float seconds);
  static void Reset();

  std::weak_ptr<RunningTween> running_;
};

}  // namespace engine
