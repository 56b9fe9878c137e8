/*
 * Expresses movements as poses, functions that set an object for a moment between 0 and 1, and has
 * an Animator play them once or in a loop. A pose overwrites the scale, rotation or position it
 * drives, so a caller's own value for that property does not last on the same node. The looping
 * poses end where they began, which hides the seam.
 */
#include "templates/theme/motion.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/ui/opacity.h"
#include "templates/theme/pieces.h"

namespace templates {

using namespace engine;

namespace {

Node Playing(Animator::State state, Node node) {
  return node.With<Animator>([=](Animator& animator) { animator.states = {state}; });
}

// Fast at first, then slower: 0.5 gives 0.875. The clamp lets callers pass a `t` beyond 1, as
// Flock does once its burst is over.
float SlowingDown(float t) { return 1 - std::pow(1 - Clamp01(t), 3.0f); }

}  // namespace

Node Once(float seconds, Pose pose, Node node) { return Playing({"once", seconds, std::move(pose)}, std::move(node)); }

Node Forever(float seconds, Pose pose, Node node) {
  return Playing({"forever", seconds, std::move(pose), true}, std::move(node));
}

float Wave(float t) { return std::sin(2 * std::numbers::pi_v<float> * t); }

void Tilt(SceneObject& object, float degrees) { object.SetLocalRotation(AngleAxis(degrees, kForward)); }

Node Settling(Node node) {
  const auto settle = [](SceneObject& object, float t) {
    object.SetLocalScale(Vec3(Lerp(1.06f, 1.0f, SlowingDown(t))));
    object.Require<Opacity>().alpha = Lerp(0.2f, 1.0f, SlowingDown(t));
  };
  // The pose requires an Opacity, so it is added here.
  return Once(0.14f, settle, node.With<Opacity>());
}

Node Bobbing(float height, float phase, Node node) {
  const auto bob = [=](SceneObject& object, float t) {
    object.Rectangle().SetAnchoredPosition({0, height * Wave(t + phase)});
  };
  // The name is read before the node is moved away. The group takes it over, so paths still lead
  // to the outer object, which a caller can place freely while the node inside it bobs.
  const std::string name = node.Name();
  return Group(name).Add(Forever(2.6f, bob, std::move(node)));
}

Node Sparkle(float side, Color color, float phase) {
  const auto twinkle = [=](SceneObject& object, float t) { object.SetLocalScale(Vec3(0.8f + 0.2f * Wave(t + phase))); };
  return Forever(1.6f, twinkle, Art("sparkle", "sparkle", Vec2(side), color));
}

Node Rays(float side) {
  const auto turn = [](SceneObject& object, float t) { Tilt(object, -360 * t); };
  return Forever(24, turn, Art("rays", "rays", Vec2(side), kGold.WithAlpha(0.6f)));
}

Node Flock(std::string name, std::string picture, Vec2 from) {
  constexpr int kCount = 6;
  constexpr float kSide = 130, kSpread = 150;
  constexpr float kSeconds = 0.95f, kBurstShare = 0.35f, kFlightShare = 0.4f, kStagger = 0.05f;

  Node flock = Group(std::move(name), Vec2(kSide)).Inactive();
  for (int i = 0; i < kCount; ++i) {
    const float around = float(i) / kCount;
    const Vec2 outwards = kSpread * Vec2(Wave(around), Wave(around + 0.25f));
    const auto fly = [=](SceneObject& object, float t) {
      const float burst = SlowingDown(t / kBurstShare);
      const float flight = Clamp01((t - kBurstShare - i * kStagger) / kFlightShare);
      // The squared flight speeds up towards the origin: halfway through, three quarters of the
      // distance is still left.
      object.Rectangle().SetAnchoredPosition((from + outwards * burst) * (1 - flight * flight));
      // The sixth power keeps a picture near full size until just before it lands, where it
      // vanishes.
      object.SetLocalScale(Vec3(burst * (1 - std::pow(flight, 6.0f))));
    };
    flock.Add(Once(kSeconds, fly, Icon(picture, kSide).Scale(0)));
  }
  return flock;
}

}  // namespace templates
