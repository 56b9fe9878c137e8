/*
 * Runs all tweens from one shared list. Starting one adds a record that the list owns, while the
 * handle only watches it. Each frame advances the records that still have a target, then sweeps
 * out the rest. Killing therefore just clears the target, which is allowed even from a tween's own
 * callback.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <vector>

#include "engine/core/failure.h"

namespace engine {

struct RunningTween {
  Ref<const Tracked> target;
  float duration;
  std::function<void(float)> apply;

  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Restart;
  int passes = 1;
  Action onComplete;
  // A double, so that small frame times still add up after an endless tween has run for long.
  double elapsed = 0;

  void Advance(float seconds) {
    elapsed += seconds;
    const double passed = duration > 0 ? elapsed / duration : passes;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame. A tween
    // of no duration is over even when set to repeat forever.
    const bool isOver = duration <= 0 || (passes != Tween::kForever && passed >= passes - 1e-6);
    // With a duration of 0.5 and 1.2 elapsed, 2.4 passes are done: pass 2, t = 0.4. At the end the
    // last pass is held at t = 1, so a Yoyo of two passes finishes on its starting value.
    const double pass = isOver ? std::max(passes - 1, 0) : std::floor(passed);
    const float t = isOver ? 1 : static_cast<float>(passed - pass);
    const bool runsBack = loop == Tween::Loop::Yoyo && std::fmod(pass, 2) == 1;
    apply(Eased(ease, runsBack ? 1 - t : t));
    // The target is cleared first, so the tween no longer counts as running inside onComplete. If
    // `apply` killed it, the old target is null and onComplete is skipped.
    if (isOver && std::exchange(target, nullptr) && onComplete) onComplete();
  }
};

namespace {

// A tween without a target has ended, and goes at the next sweep.
std::vector<std::shared_ptr<RunningTween>> tweens;

}  // namespace

Tween Tween::Position(SceneObject& object, Vec3 to, float seconds) {
  return Value(object, object.Position(), to, seconds, [&object](Vec3 value) { object.SetPosition(value); });
}

Tween Tween::LocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return Value(object, object.LocalPosition(), to, seconds, [&object](Vec3 value) { object.SetLocalPosition(value); });
}

Tween Tween::LocalX(SceneObject& object, float to, float seconds) {
  return Value(object, object.LocalPosition().x, to, seconds, [&object](float x) {
    // Y and z are read anew at each step, so that other movers of those axes are not overwritten.
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
  });
}

Tween Tween::AnchoredPosition(SceneObject& object, Vec2 to, float seconds) {
  return Value(object, object.Rectangle().AnchoredPosition(), to, seconds,
               [&object](Vec2 value) { object.Rectangle().SetAnchoredPosition(value); });
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
  return Value(object, object.LocalScale(), to, seconds, [&object](Vec3 value) { object.SetLocalScale(value); });
}

Tween Tween::Start(const Tracked& target, float seconds, std::function<void(float)> apply) {
  // The record is still added below, so that an OnComplete attached afterwards is called at the
  // next advance.
  if (seconds <= 0) apply(1);
  Tween tween;
  tween.running_ = tweens.emplace_back(std::make_shared<RunningTween>(target, seconds, std::move(apply)));
  return tween;
}

void Tween::KillAll() {
  for (const auto& tween : tweens) tween->target = nullptr;
}

void Tween::KillAll(const Tracked& target) {
  for (const auto& tween : tweens) {
    if (tween->target == &target) tween->target = nullptr;
  }
}

Tween& Tween::WithEase(Ease ease) {
  if (const auto tween = running_.lock()) tween->ease = ease;
  return *this;
}

Tween& Tween::Repeat(Loop loop, int passes) {
  if (const auto tween = running_.lock()) {
    tween->loop = loop;
    tween->passes = passes;
  }
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (const auto tween = running_.lock()) tween->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() {
  if (const auto tween = running_.lock()) tween->target = nullptr;
}

bool Tween::IsRunning() const {
  const auto tween = running_.lock();
  return tween && tween->target;
}

void Tween::AdvanceAll(float seconds) {
  // Callbacks may start tweens and so reallocate the list, hence the index. The count is taken
  // beforehand, so new tweens wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    RunningTween& tween = *tweens[i];
    try {
      if (tween.target) tween.Advance(seconds);
    } catch (...) {
      tween.target = nullptr;
      ReportEscapedFailure("a tween");
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->target; });
}

void Tween::Reset() { tweens.clear(); }

}  // namespace engine
