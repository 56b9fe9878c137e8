/*
 * Feeds raw touches between frames and checks what a frame then shows of them. Events queue up
 * until a frame runs, so a quick tap is spread over two frames and no press is lost.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressAndAReleaseInOneFrameArriveAsTwo) {
  Input::FeedTouch(0, TouchPhase::Began, {10, 10});
  Input::FeedTouch(0, TouchPhase::Moved, {12, 10});
  Input::FeedTouch(0, TouchPhase::Ended, {15, 10});

  RunFrames();
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  RunFrames();
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
  // The move to 12 is folded into the release: the delta runs from the press at 10 to 15.
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouchAndAPauseCancelsBoth) {
  Input::SetMultiTouchEnabled(false);
  Input::FeedTouch(0, TouchPhase::Began, {1, 1});
  Input::FeedTouch(1, TouchPhase::Began, {2, 2});
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 1);

  Input::SetMultiTouchEnabled(true);
  // The start of finger 1 was dropped while multi-touch was off, so this move does not bring it
  // in; fingers 0 and 2 are the two that count.
  Input::FeedTouch(1, TouchPhase::Moved, {3, 3});
  Input::FeedTouch(2, TouchPhase::Began, {4, 4});
  RunFrames();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Touches()[1].finger, 2);

  runner->SetPaused(true);
  runner->SetPaused(false);
  RunFrames();
  for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Cancelled);
}

}  // namespace
