// The camera rig over a model.

#include "engine/rendering/camera.h"

#include <cmath>
#include <vector>

#include "drive/elements.h"
#include "engine/input/input.h"
#include "game/desktop_mouse.h"
#include "game/game_test.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 kBesideTheModel{20, 1000};

// Reads angles from the camera's forward vector, so the checks hold however the rig turns it.
// Drags go through the driver, and a test decides itself when to lift the finger, since a lift
// right after a move sets off a glide.
class CameraRig : public GameTest {
 protected:
  static Camera& Lens() { return *Rig().MainCamera; }
  // In degrees: how far the camera looks down, and how far to the right.
  static float Pitch() { return glm::degrees(-std::asin(Lens().Object().Forward().y)); }
  // Zero when looking along +z and 90 along +x. The value wraps at 180, so a test that adds up
  // turns has to stay below that.
  static float Yaw() { return glm::degrees(std::atan2(Lens().Object().Forward().x, Lens().Object().Forward().z)); }

  void OpenFinished() {
    Start();
    // Set before the model is opened, so that it opens as a finished one.
    Manager().pros()["crab"] = 1;
    Open("crab");
  }

  // Leaves the finger down.
  void Slide(Vec2 from, Vec2 step, int frames) {
    driver->Press(from);
    // Each point is reckoned from the start, so rounding does not add up. From y 1500, 100 steps
    // of -10 end at 500.
    for (int frame = 1; frame <= frames; ++frame) driver->MoveTo(from + step * float(frame));
  }
};

TEST_F(CameraRig, ADragTiltsAFinishedModelOnlySoFar) {
  OpenFinished();
  Slide({540, 1500}, {0, -10}, 100);
  // A drag of 1000 would tilt much further, but the angle stops at 60. The opposite drag below
  // stops at -30, so the limits are not symmetric.
  EXPECT_NEAR(Pitch(), 60, 2);
  // A frame with the finger at rest before the lift, unlike in the flick test, which lifts
  // straight after a move.
  driver->RunFrames();
  driver->Lift();

  Slide({540, 500}, {0, 10}, 100);
  EXPECT_NEAR(Pitch(), -30, 2);
}

TEST_F(CameraRig, AFlickGlidesOnAndComesToRest) {
  OpenFinished();
  Slide({300, 1000}, {20, -5}, 5);
  const float atLift = Yaw();
  EXPECT_GT(atLift, 10);
  driver->Lift();
  driver->RunSeconds(1);
  const float atRest = Yaw();
  EXPECT_GT(atRest, atLift + 10);
  driver->RunSeconds(1);
  // Compared exactly: after the first second the glide has ended and is not merely slow.
  EXPECT_EQ(Yaw(), atRest);
}

TEST_F(CameraRig, AModelToPaintIsSeenStraightOnAfterAnOrbit) {
  OpenFinished();
  // Leaves the camera turned and tilted, so the checks below fail if the next model inherits that
  // view.
  Slide({300, 1000}, {20, -20}, 10);
  driver->Lift();
  drive::Tap(*driver, "Btn_Return");
  driver->RunSeconds(2);

  Open("strawberry");
  // A drag on a model to paint must not turn the camera either.
  Slide(kBesideTheModel, {5, 5}, 5);
  EXPECT_TRUE(Lens().isOrthographic);
  EXPECT_NEAR(Pitch(), 0, 0.01);
  EXPECT_NEAR(Yaw(), 0, 0.01);
}

TEST_F(CameraRig, AFlightDoesNotOutliveItsView) {
  Open("strawberry");
  Rig().MoveTo_Magnifier(*Manager().Cells().front()->boxtran);
  // Finishing during the flight puts the camera at its final view. The wait below gives a flight
  // that is still running time to pull it away.
  GameRespons::GameFinish();
  const Vec3 finishedView = Lens().Object().Position();
  driver->RunSeconds(1.5);
  EXPECT_EQ(Lens().Object().Position(), finishedView);
  // The flag stays set although the flight was cut short.
  EXPECT_TRUE(Rig().isMoveing_Magnifier);
}

TEST_F(CameraRig, APinchThatEndsWhileGesturesAreOffDoesNotBlockPanning) {
  Open("strawberry");
  float gap = 100;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
    // Starts a flight just before the fingers lift, so the end of the pinch arrives while gestures
    // are off.
    if (phase == TouchPhase::Ended) Rig().MoveTo_Magnifier(*Manager().Cells().front()->boxtran);
    gap += 10;
    Input::FeedTouch(0, phase, {540 - gap, 1000});
    Input::FeedTouch(1, phase, {540 + gap, 1000});
    driver->RunFrames();
  }
  // Lets the flight finish, so that gestures are on again for the drag.
  driver->RunSeconds(1.5);

  Slide({20, 500}, {20, 0}, 10);
  EXPECT_GT(Manager().boxs->Position().x, 1);
}

// The mouse's pinch far to the left, past where a mirror through a point half a screen's width away would cross its
// fingers; down; and right, back to where it began.
TEST_F(CameraRig, AMousePinchZoomsOutAllTheWayLeftNotDownAndGivesTheZoomBackOnItsWayRight) {
  Open("strawberry");
  // Two fingers half a screen's width apart that close until they touch.
  const float before = Rig().GetAllNumber();
  for (int frame = 0; frame <= 20; ++frame) {
    // Half the gap shrinks from 270 by 13.5 a frame and reaches 0 at frame 20. The sign flips
    // after each finger to put the second one opposite the first.
    Vec2 half(270 - 13.5f * frame, 0);
    for (const int finger : {0, 1}) {
      Input::FeedTouch(finger, frame == 0 ? TouchPhase::Began : TouchPhase::Moved, Vec2(540, 1000) + half);
      half = -half;
    }
    driver->RunFrames();
  }
  const float pinchedOut = Rig().GetAllNumber() - before;
  for (const int finger : {0, 1}) Input::FeedTouch(finger, TouchPhase::Ended, {540, 1000});
  driver->RunSeconds(2);

  // A pinch begins with the first frame in which both fingers move, so the zoom counts from there.
  DesktopMouse mouse;
  constexpr Vec2 kPress{800, 1000};
  mouse.Press(kPress + Vec2(1, 0), KMOD_LCTRL);
  driver->RunFrames();
  mouse.MoveTo(kPress);
  driver->RunFrames();
  const float pressed = Rig().GetAllNumber();
  const auto sizesOnTheWay = [&](Vec2 from, Vec2 step, int steps) {
    return mouse.Walk(*driver, from, step, steps, [] { return Rig().GetAllNumber(); });
  };
  const std::vector<float> left = sizesOnTheWay(kPress, {-30, 0}, 40);
  EXPECT_THAT(left, Rises());
  // 40 steps of 30 carry the mouse 1200 to the left, to x -400. The zoom keeps rising all the way
  // and ends beyond what two closing fingers achieve.
  EXPECT_GT(left.back() - pressed, pinchedOut);
  const Vec2 farLeft = kPress + Vec2(-1200, 0);
  EXPECT_THAT(sizesOnTheWay(farLeft, {0, -20}, 10), Each(left.back()));
  const std::vector<float> right = sizesOnTheWay(farLeft + Vec2(0, -200), {30, 0}, 40);
  EXPECT_THAT(right, Falls());
  // The way back runs 200 lower than the way out, so only the horizontal position decides the
  // zoom.
  EXPECT_NEAR(right.back(), pressed, 0.01);
  mouse.Lift(kPress);
}

TEST_F(CameraRig, TheAutomaticSpinRunsUntilItIsStoppedOrReleased) {
  OpenFinished();
  Rig().StartTask("RunRota", Rig().RunRota());
  driver->RunSeconds(4);
  EXPECT_NEAR(Yaw(), 4 * Rig().RotationSpeed_slef, 1);
  GameRespons::StopRotation();
  driver->RunSeconds(1);
  EXPECT_NEAR(Yaw(), 4 * Rig().RotationSpeed_slef, 1);

  Rig().StartTask("RunRota", Rig().RunRota());
  GameRespons::PlayBack();
  driver->RunSeconds(5);
  // Of these five seconds only three add to the turn, so after PlayBack the spin runs on briefly
  // and then stops.
  EXPECT_NEAR(Yaw(), (4 + 3) * Rig().RotationSpeed_slef, 2);
}

TEST_F(CameraRig, AZoomControlStaysWithinTheModelsLimits) {
  Open("strawberry");
  const float opening = Rig().GetAllNumber();
  Rig().OnScaleCallback(0.01f);
  // A step of 0.01 takes 1 off the size, so the steps of 1 and -1 below overshoot and are cut to
  // the limits.
  EXPECT_FLOAT_EQ(Rig().GetAllNumber(), opening - 1);
  Rig().OnScaleCallback(1);
  EXPECT_EQ(Rig().GetAllNumber(), Rig().MinSize);
  Rig().OnScaleCallback(-1);
  EXPECT_EQ(Rig().GetAllNumber(), Rig().MaxSize);
}

}  // namespace
