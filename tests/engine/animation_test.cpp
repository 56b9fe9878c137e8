/*
 * Runs tweens and an animator on simulated time and checks values worked out by hand at chosen
 * moments, along with the rules for completion, for a destroyed target and for waiting triggers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ATweenEasesOutArrivesExactlyAndCompletesOnce) {
  SceneObject& object = SceneObject::Create("mover");
  int completions = 0;
  Tween::Position(object, {8, 0, 0}, 1).OnComplete([&] { ++completions; });

  RunSeconds(0.5f);
  // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, which is 6 of
  // 8.
  EXPECT_THAT(object.Position(), IsNear(Vec3(6, 0, 0)));
  RunSeconds(1);
  EXPECT_EQ(object.Position(), Vec3(8, 0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, AYoyoComesBackAndEndsWithItsTargetWithoutCompleting) {
  SceneObject& object = SceneObject::Create("hand");
  const Tween pulse =
      Tween::Scale(object, Vec3(2), 0.5f).WithEase(Ease::Linear).Repeat(Tween::Loop::Yoyo).OnComplete([] { FAIL(); });

  RunSeconds(0.9f);
  // The way out ends at 0.5 s with scale 2; 0.4 s of the way back takes off 0.8.
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.2f)));
  object.Destroy();
  RunFrames(2);
  EXPECT_FALSE(pulse.IsRunning());
}

TEST_F(AnimationTest, ATriggerWaitsForATransitionThatTakesIt) {
  SceneObject& object = SceneObject::Create("button");
  Animator& animator = object.Add<Animator>();
  animator.states = {{"rest"}, {"wiggle", 1, [](SceneObject& o, float t) { o.SetLocalPosition({t, 0, 0}); }}};
  animator.transitions = {{"rest", "wiggle", "go"}, {"wiggle", "rest", "back", true}};

  animator.SetTrigger("go");
  // No transition out of "rest" takes this trigger, so it stays set until "wiggle" has played to
  // its end, which leaves x at exactly 1.
  animator.SetTrigger("back");
  RunSeconds(0.5f);
  EXPECT_TRUE(animator.IsIn("wiggle"));
  RunSeconds(1);
  EXPECT_TRUE(animator.IsIn("rest"));
  EXPECT_EQ(object.LocalPosition().x, 1);
}

}  // namespace
