/*
 * Checks where interface objects end up on the screen and which of them count as visible. A test
 * describes a tree of nodes, ShowInterface turns it into live objects under a root, and
 * ScreenRect, VisibleObjects or VisibleRect report the outcome. The camera and grid tests run
 * frames before they read any position.
 */
#include "engine/rendering/camera.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/opacity.h"
#include "engine/ui/screen_space.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

using namespace engine;

namespace {

class SmallTallScreenTest : public EngineTest {
  void Configure(Platform& platform) override { platform.device.screen = {540, 1200}; }
};

TEST_F(SmallTallScreenTest, TheCanvasCoversTheScreenAndItsCameraAgrees) {
  SceneObject& root = ShowInterface(Node("badge").Anchor(kTopRight).Pivot(kTopRight).Size(200, 100));
  Camera& camera = Node("camera").Position({5000, 0, 0}).With<Camera>().Instantiate().Require<Camera>();
  root.Require<RootCanvas>().camera = camera;
  RunFrames();
  EXPECT_EQ(root.Rectangle().Size(), Vec2(1080, 2400));
  // The canvas is 1080 units wide on 540 pixels, so a unit is half a pixel and the 200 by 100
  // badge covers 100 by 50 pixels.
  EXPECT_EQ(ScreenRect(root.Child("badge")), (Rect{{440, 1150}, {540, 1200}}));
  EXPECT_THAT(Vec2(camera.WorldToScreen(root.Child("badge").Position())), IsNear(Vec2(540, 1200)));
}

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AGridPlacesItsActiveChildrenUntilItIsDisabled) {
  SceneObject& root = ShowInterface(Area("grid", {{0, 0}, {350, 1000}})
                                        .With<GridLayout>()
                                        .Add(Node("a"), Node("hidden").Inactive(), Node("b"), Node("c")));
  GridLayout& grid = root.Require<GridLayout>("grid");
  grid.cellSize = {100, 50};
  grid.spacing = {20, 10};
  grid.padding = {10, 5};
  const auto lastCorner = [&] {
    RunFrames();
    return ScreenRect(root.Child("grid/c")).min;
  };
  // Three columns would need 3 * 100 + 2 * 20 + 2 * 10 = 360 of the 350 units. The inactive child
  // takes no cell, so c is third and starts the second row at 1000 - 5 - 50 - 10 - 50 = 885.
  EXPECT_EQ(lastCorner(), Vec2(10, 885)) << "two fit in a row";
  grid.rows = 1;
  EXPECT_EQ(lastCorner(), Vec2(250, 945));
  grid.columns = 4;
  grid.alignment = kTop;
  // All four columns are centred though three are filled: they are 460 wide, start at (350 - 460)
  // / 2 = -55, and c lies 240 further on.
  EXPECT_EQ(lastCorner(), Vec2(185, 945));
  grid.SetEnabled(false);
  root.Child("grid/a").SetActive(false);
  EXPECT_EQ(lastCorner(), Vec2(185, 945));
}

TEST_F(LayoutTest, WhatIsClippedFadedHiddenOrOffTheScreenIsNotVisible) {
  constexpr Rect kSquare{{0, 0}, {100, 100}};
  SceneObject& root = ShowInterface(
      Area("clip", kSquare).With<Clip>().Add(Area("half", {{50, 0}, {150, 100}}), Area("out", {{100, 0}, {200, 100}})),
      Area("faded", kSquare).With<Opacity>([](Opacity& opacity) { opacity.alpha = 0; }).Add(Area("child", kSquare)),
      Area("hidden", kSquare).Inactive(), Area("away", {{2000, 0}, {2100, 100}}));
  std::vector<std::string> names;
  for (const VisibleObject& visible : VisibleObjects()) names.push_back(visible.object->Name());
  // "out" merely touches the edge of the clip at x = 100, and the zero alpha of "faded" hides its
  // child as well.
  EXPECT_THAT(names, testing::ElementsAre("root", "clip", "half"));
  EXPECT_EQ(VisibleRect(root.Child("clip/half")), (Rect{{50, 0}, {100, 100}}));
  EXPECT_FALSE(VisibleRect(root.Child("hidden")));
}

}  // namespace
