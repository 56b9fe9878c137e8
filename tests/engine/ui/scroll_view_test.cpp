/*
 * Moves a ScrollView by drags, flings and the mouse wheel and reads how far its content has gone.
 * The fixture shows a view 1000 high over content 5000 high, so the offset runs from 0 at the top
 * to 4000 at the end.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

using namespace engine;

namespace {

class ScrollViewTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    view = ShowInterface(Scroller("list", {{0, 0}, {500, 1000}}, {500, 5000})).Require<ScrollView>("list");
  }

  float Scrolled() const { return view->content->Rectangle().AnchoredPosition().y; }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, AFlingCoastsUntilAFingerStopsIt) {
  Drag({250, 100}, {400, 500});
  const float atRelease = Scrolled();
  EXPECT_NEAR(atRelease, 400, 50);
  RunSeconds(0.3f);
  const float coasted = Scrolled();
  EXPECT_GT(coasted, atRelease + 300);
  TapAt({250, 500});
  RunSeconds(1);
  // The tap holds the content exactly where it was, and the sideways part of the drag has not
  // moved it in x.
  EXPECT_EQ(view->content->Rectangle().AnchoredPosition(), Vec2(0, coasted));
}

TEST_F(ScrollViewTest, AnEndGivesWayAndSpringsBackUnlessItIsRigid) {
  Drag({250, 900}, {250, 100});
  // The finger moves 800 but the content less than 500, since it resists beyond an end.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-500)));
  RunSeconds(1.5f);
  EXPECT_EQ(Scrolled(), 0);

  view->SetVerticalPosition(0.1f);
  // Position 1 is the top and 0 the end, so 0.1 gives (1 - 0.1) * 4000.
  EXPECT_FLOAT_EQ(Scrolled(), 3600);
  Drag({250, 100}, {250, 400}, 4);
  RunSeconds(2);
  // The drag covers at most 300 of the remaining 400; coasting does the rest, and the content
  // settles on the end.
  EXPECT_EQ(Scrolled(), 4000);

  view->isElastic = false;
  Drag({250, 100}, {250, 900});
  EXPECT_EQ(Scrolled(), 4000);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderTheMouseAsFarAsItsEnd) {
  const auto turn = [&](Vec2 mouse, float notches) {
    Input::FeedHover(mouse);
    Input::FeedWheel(notches);
    RunSeconds(1);
    return Scrolled();
  };
  EXPECT_NEAR(turn({250, 500}, -2), 2 * view->wheelStep, 0.01f);
  // The mouse is to the right of the view here, so the offset stays as it was.
  EXPECT_NEAR(turn({900, 500}, -2), 2 * view->wheelStep, 0.01f);
  EXPECT_NEAR(turn({250, 500}, 9), 0, 0.01f);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoView) {
  view->SetVerticalPosition(0);
  view->content->Rectangle().SetSize({500, 300});
  RunSeconds(1.5f);
  EXPECT_EQ(Scrolled(), 0);
  // Content smaller than the view leaves no range to divide by, and the position is then 0.
  EXPECT_EQ(view->NormalizedPosition(), Vec2(0));
}

}  // namespace
