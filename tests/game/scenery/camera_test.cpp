/*
 * Moves the scenery's camera by touch and by mouse and checks where the camera and the terrain end
 * up. In the gesture tests Make cuts a gesture into frames, Feed turns each of them into finger or
 * mouse events, and the same expected numbers hold for both. The other tests follow a held mouse
 * pinch step by step, slide a decoration, and try fingers during and after the flight to a model.
 * Several gestures are made longer than needed, so that they end at a limit.
 */
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "game/desktop_mouse.h"
#include "game/scenery/scenery_test.h"

using namespace engine;
using testing::FloatNear;

namespace {

// Sky, with nothing in it to pick.
constexpr Vec2 kOpenSky{540, 480};

enum class Gesture { OneFinger, Spread, TwoFingers };
enum class Hand { OnScreen, OnMouse };

// Every gesture is made once with fingers, and once with the mouse and the keys that give it a second finger.
class GestureTest : public SceneryTest, public testing::WithParamInterface<Hand> {
 protected:
  // The first finger goes that way, and rests before it lifts unless it is to fling.
  void Make(Gesture gesture, Vec2 way, bool flings = false) {
    // The offset grows evenly and reaches the whole way in the last step: {360, 0} moves 18 points
    // in a frame and ends at 360.
    constexpr int kFrames = 20;
    Feed(gesture, TouchPhase::Began, Vec2(0));
    for (int frame = 1; frame <= kFrames; ++frame) Feed(gesture, TouchPhase::Moved, way * (float(frame) / kFrames));
    // Frames without movement use up the speed of the finger, so that the view stays where the
    // gesture left it. Without them the lift is a fling and the camera glides on.
    if (!flings) driver->RunFrames(2);
    Feed(gesture, TouchPhase::Ended, way);
  }

  static float Distance() { return glm::length(Eye().Position()); }
  // Positive when the camera looks down. At 30 degrees down Forward().y is -0.5 and Up().y is
  // 0.87, which gives 30. Taking both into account keeps the angle right past 90 degrees too,
  // where an arcsine would fold it back.
  static float Pitch() { return glm::degrees(std::atan2(-Eye().Forward().y, Eye().Up().y)); }

 private:
  void Feed(Gesture gesture, TouchPhase phase, Vec2 offset) {
    GetParam() == Hand::OnScreen ? FeedFingers(gesture, phase, offset) : FeedMouse(gesture, phase, offset);
    // The game runs after every event, so that it sees each step by itself and not just the last
    // one.
    driver->RunFrames();
  }

  static void FeedFingers(Gesture gesture, TouchPhase phase, Vec2 offset) {
    const Vec2 gap(Device::Screen().x / 2, 0);
    Input::FeedTouch(0, phase, kOpenSky + offset);
    if (gesture == Gesture::OneFinger) return;
    // The second finger starts half a screen to the left of the first. In a spread it mirrors the
    // first, so a way of 400 to the right widens the gap by 800; in a drag it goes along and the
    // gap stays the same.
    Input::FeedTouch(1, phase, kOpenSky - gap + (gesture == Gesture::Spread ? -offset : offset));
  }

  void FeedMouse(Gesture gesture, TouchPhase phase, Vec2 offset) {
    const Vec2 point = kOpenSky + offset;
    if (phase == TouchPhase::Began) {
      // The keys count at the press: Ctrl makes the mouse a pinch, Shift a drag with two fingers.
      // The moves and the lift that follow need not repeat them.
      mouse_.Press(point, gesture == Gesture::Spread       ? KMOD_LCTRL
                          : gesture == Gesture::TwoFingers ? KMOD_LSHIFT
                                                           : KMOD_NONE);
    } else if (phase == TouchPhase::Moved) {
      mouse_.MoveTo(point);
    } else {
      mouse_.Lift(point);
    }
  }

  DesktopMouse mouse_;
};

INSTANTIATE_TEST_SUITE_P(, GestureTest, testing::Values(Hand::OnScreen, Hand::OnMouse),
                         [](const auto& info) { return info.param == Hand::OnScreen ? "Fingers" : "Mouse"; });

TEST_P(GestureTest, OneFingerOrbitsWithinThePitchLimitsAndGlidesOn) {
  const float distance = Distance(), pitch = Pitch();
  Make(Gesture::OneFinger, {360, 0});
  EXPECT_NEAR(ToEuler(Eye().Rotation()).y, 30, 0.5);

  // Far more than the limit allows: the pitch must stop 11 to 15 degrees short of where it began.
  // The fifteen short drags down, 1500 points together, then run into the other limit, 60 degrees
  // past the beginning.
  Make(Gesture::OneFinger, {0, 1000});
  EXPECT_THAT(Pitch() - pitch, testing::AllOf(testing::Ge(-15), testing::Lt(-11)));
  for (int i = 0; i < 15; ++i) Make(Gesture::OneFinger, {0, -100});
  EXPECT_NEAR(Pitch() - pitch, 60, 0.5);

  // Let go while moving. The camera has to travel on after the lift, come to rest within two
  // seconds, and be at the same distance from the origin as before all the orbiting.
  Make(Gesture::OneFinger, {400, 0}, true);
  const Vec3 lifted = Eye().Position();
  driver->RunSeconds(2);
  const Vec3 rested = Eye().Position();
  driver->RunSeconds(1);
  EXPECT_GT(glm::distance(lifted, rested), 0.3f);
  EXPECT_THAT(Eye().Position(), IsNear(rested));
  EXPECT_NEAR(Distance(), distance, 0.01);
}

TEST_P(GestureTest, APinchOrTwoDollyFromOneLimitToTheOther) {
  const Vec3 forward = Eye().Forward();
  for (int i = 0; i < 2; ++i) Make(Gesture::Spread, {400, 0});
  EXPECT_NEAR(Distance(), 3, 0.01);
  // The fingers approach each other by 500 points in one such pinch, and the gap is only half a
  // screen wide, so the way from 3 out to 25 takes several of them.
  for (int i = 0; i < 3; ++i) Make(Gesture::Spread, {-250, 0});
  EXPECT_NEAR(Distance(), 25, 0.01);
  EXPECT_THAT(Eye().Forward(), IsNear(forward));
}

TEST_P(GestureTest, TwoFingersDragTheTerrainOverTheGroundAsFarAsItsEdge) {
  const Vec3 eye = Eye().Position();
  Make(Gesture::TwoFingers, {500, 300});
  driver->RunSeconds(1);
  // The drag asks for more than there is, and the terrain stops with its x at 5. It is the terrain
  // that moves, on the ground, while the camera stays where it was.
  EXPECT_NEAR(Terrain().Position().x, 5, 0.05);
  EXPECT_EQ(Terrain().Position().y, 0);
  EXPECT_GT(Terrain().Position().z, 1);
  EXPECT_THAT(Eye().Position(), IsNear(eye));
}

// A scene has its dolly from the mouse's pinch, and never takes its fingers for a drag.
TEST_F(SceneryTest, AMousePinchOnlyDolliesOutAllTheWayLeftAndBackInOnItsWayRight) {
  DesktopMouse mouse;
  const auto distancesOnTheWay = [&](Vec2 from, Vec2 step, int steps) {
    return mouse.Walk(*driver, from, step, steps, [] { return glm::length(Eye().Position()); });
  };
  // From the nearest, so that the way out stays short of the farthest.
  mouse.Press(kOpenSky, KMOD_LCTRL);
  distancesOnTheWay(kOpenSky, {40, 0}, 10);
  mouse.Lift(kOpenSky + Vec2(400, 0));
  driver->RunFrames();
  ASSERT_NEAR(glm::length(Eye().Position()), 3, 0.01);

  const Vec3 terrain = Terrain().Position(), forward = Eye().Forward();
  mouse.Press(kOpenSky, KMOD_LCTRL);
  driver->RunFrames();
  // Forty steps of 30 lead 1200 points to the left, which from x 540 ends at -660, outside the
  // window. The distance must still grow with each step there.
  const std::vector<float> out = distancesOnTheWay(kOpenSky, {-30, 0}, 40);
  EXPECT_THAT(out, Rises());
  // A walk does not measure its starting point, so the first value here belongs to offset -1170,
  // which the way out passed at its last step but one, out[38]. The last value belongs to offset
  // 0, which the way out did not measure, and is compared with the nearest distance instead.
  const std::vector<float> in = distancesOnTheWay(kOpenSky + Vec2(-1200, 0), {30, 0}, 40);
  EXPECT_THAT(in, Falls());
  // Where the way out passed, the same distance.
  for (size_t step = 0; step + 1 < in.size(); ++step) EXPECT_NEAR(in[step], out[out.size() - 2 - step], 0.01) << step;
  EXPECT_NEAR(in.back(), 3, 0.01);
  EXPECT_THAT(Terrain().Position(), IsNear(terrain));
  EXPECT_THAT(Eye().Forward(), IsNear(forward));
  mouse.Lift(kOpenSky);
}

TEST_F(SceneryTest, AFingerSlidesALooseDecorationButNoModel) {
  // Models have no mesh until they are shown; the fountain has to be there to be touched for its
  // standing still to mean anything.
  Placer().GetAllModels_Show({"fountain"});
  const auto slide = [&](const SceneObject& thing) {
    const Vec3 before = thing.Position();
    const Vec2 point = Camera::Main()->WorldToScreen(before);
    driver->Press(point);
    driver->MoveTo(point + Vec2(60, 0));
    driver->RunFrames();
    driver->Lift();
    return thing.Position() - before;
  };
  EXPECT_THAT(slide(Terrain().Child("Decorations/balloon")).x, FloatNear(1, 0.05f));
  EXPECT_THAT(slide(Terrain().Child("Models/fountain")), IsNear(Vec3(0)));
}

TEST_F(SceneryTest, TheCameraFliesToAPlacedModelWhichThenDrops) {
  const SceneObject& windmill = Terrain().Child("Models/windmill");
  const Vec3 place = windmill.Position(), forward = Eye().Forward();
  Manager().GetModel("windmill");

  // The flight is deaf to fingers.
  driver->Press(kOpenSky);
  driver->MoveTo(kOpenSky + Vec2(300, 0));
  driver->Lift();
  driver->RunSeconds(0.9);
  // Still in the air, half a unit above its place: the drop begins once the camera has arrived.
  EXPECT_THAT(windmill.Position(), IsNear(place + kUp * 0.5f));

  driver->RunSeconds(0.8);
  EXPECT_THAT(windmill.Position(), IsNear(place));
  // Uses the direction from before the flight, so it also shows that the drag made on the way did
  // not turn the camera.
  EXPECT_THAT(Eye().Position(), IsNear(place - forward * 4.0f));

  // The same drag as during the flight now turns the view, so touches work again after the drop.
  driver->Press(kOpenSky);
  driver->MoveTo(kOpenSky + Vec2(300, 0));
  EXPECT_THAT(Eye().Forward(), testing::Not(IsNear(forward)));
}

}  // namespace
