// The camera rig over a model.

#include "engine/rendering/camera.h"

#include <cmath>

#include "drive/elements.h"
#include "engine/input/input.h"
#include "game/game_test.h"

namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 kBesideTheModel{20, 1000};

class CameraRig : public GameTest {
 protected:
  static Camera& Lens() { return *Rig().MainCamera; }
  // In degrees: how far the camera looks down, and how far to the right.
  static float Pitch() { return glm::degrees(-std::asin(Lens().Object().Forward().y)); }
  static float Yaw() { return glm::degrees(std::atan2(Lens().Object().Forward().x, Lens().Object().Forward().z)); }

  void OpenFinished() {
    Start();
    Manager().pros()["crab"] = 1;
    Open("crab");
  }

  // Leaves the finger down.
  void Slide(Vec2 from, Vec2 step, int frames) {
    driver->Press(from);
    for (int frame = 1; frame <= frames; ++frame) driver->MoveTo(from + step * float(frame));
  }
};

TEST_F(CameraRig, ADragTiltsAFinishedModelOnlySoFar) {
  OpenFinished();
  Slide({540, 1500}, {0, -10}, 100);
  EXPECT_NEAR(Pitch(), 60, 2);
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
  EXPECT_EQ(Yaw(), atRest);
}

TEST_F(CameraRig, AModelToPaintIsSeenStraightOnAfterAnOrbit) {
  OpenFinished();
  Slide({300, 1000}, {20, -20}, 10);
  driver->Lift();
  drive::Tap(*driver, "Btn_Return");
  driver->RunSeconds(2);

  Open("strawberry");
  Slide(kBesideTheModel, {5, 5}, 5);
  EXPECT_TRUE(Lens().isOrthographic);
  EXPECT_NEAR(Pitch(), 0, 0.01);
  EXPECT_NEAR(Yaw(), 0, 0.01);
}

TEST_F(CameraRig, AFlightDoesNotOutliveItsView) {
  Open("strawberry");
  Rig().MoveTo_Magnifier(*Manager().Cells().front()->boxtran);
  GameRespons::GameFinish();
  const Vec3 finishedView = Lens().Object().Position();
  driver->RunSeconds(1.5);
  EXPECT_EQ(Lens().Object().Position(), finishedView);
  EXPECT_TRUE(Rig().isMoveing_Magnifier);
}

TEST_F(CameraRig, APinchThatEndsWhileGesturesAreOffDoesNotBlockPanning) {
  Open("strawberry");
  float gap = 100;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
    if (phase == TouchPhase::Ended) Rig().MoveTo_Magnifier(*Manager().Cells().front()->boxtran);
    gap += 10;
    Input::FeedTouch(0, phase, {540 - gap, 1000});
    Input::FeedTouch(1, phase, {540 + gap, 1000});
    driver->RunFrames();
  }
  driver->RunSeconds(1.5);

  Slide({20, 500}, {20, 0}, 10);
  EXPECT_GT(Manager().boxs->Position().x, 1);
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
  EXPECT_NEAR(Yaw(), (4 + 3) * Rig().RotationSpeed_slef, 2);
}

TEST_F(CameraRig, AZoomControlStaysWithinTheModelsLimits) {
  Open("strawberry");
  const float opening = Rig().GetAllNumber();
  Rig().OnScaleCallback(0.01f);
  EXPECT_FLOAT_EQ(Rig().GetAllNumber(), opening - 1);
  Rig().OnScaleCallback(1);
  EXPECT_EQ(Rig().GetAllNumber(), Rig().MinSize);
  Rig().OnScaleCallback(-1);
  EXPECT_EQ(Rig().GetAllNumber(), Rig().MaxSize);
}

}  // namespace
