/*
 * Checks the interface helpers one at a time: masks and canvas sorting, drag events, line
 * geometry, lines around a widget, lengths that depend on the screen, sprite lookup and number
 * parsing. Where a helper works on scene objects, the test builds a small tree or camera first;
 * the rest are called with plain values. No state is shared between the tests beyond the engine
 * fixture.
 */
#include "engine/resources/assets.h"
#include "framework/ui/helpers/screen_adapt_util.h"
#include "framework/ui/helpers/ui_animation_helper.h"
#include "framework/ui/helpers/ui_helper.h"
#include "framework/ui/helpers/ui_math.h"
#include "framework/ui/ui_event_listener.h"
#include "framework/ui/ui_tools.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

namespace {

using namespace engine;
using namespace Game::UI;
using namespace Game::UI::Core;

using InterfaceHelperTest = EngineTest;

TEST_F(InterfaceHelperTest, TheMaskGoesBehindTheLowestCanvasAndIsMadeOnce) {
  SceneObject& window =
      OwnSorting(Node("window", OwnSorting(Node("back", Node("picture")), 0).Inactive()), 7).Instantiate();
  // The back node has a canvas of order 0 but is inactive, and with false as second argument the
  // answer is -1 rather than 0.
  EXPECT_EQ(UITools::GetTargetMaxPanelDepth(&window.Child("back"), false), -1);
  const auto [mask, isNew] = UITools::AddBgColliderToTarget(&window, true, 0.6f);
  EXPECT_TRUE(isNew);
  // Of the canvases at 7 and 0 the lower one gets the mask, as its first child and so ahead of the
  // picture.
  EXPECT_EQ(mask, &window.Child("back").ChildAt(0));
  EXPECT_EQ(mask->Require<Image>().color, kTransparent);
  EXPECT_FALSE(UITools::AddBgColliderToTarget(&window, false, 0.6f).isNew);
  EXPECT_EQ(UITools::FindUIRoot(mask), &window);
}

TEST_F(InterfaceHelperTest, AListenerHearsADragFromPressToRelease) {
  UIEventListener& listener = *UIEventListener::Get(&ShowInterface(Box("pad", {{0, 0}, {500, 500}})).Child("pad"));
  std::vector<std::string> heard;
  listener.onPress = [&](SceneObject&, bool isDown, PointerEvent&) { heard.push_back(isDown ? "down" : "up"); };
  listener.onBeginDrag = [&](SceneObject&, PointerEvent&) { heard.push_back("begin"); };
  listener.onEndDrag = [&](SceneObject&, PointerEvent&) { heard.push_back("end"); };
  // The pad is 500 wide and the release is at x 900, yet the pad still hears both the release and
  // the end of the drag, in that order.
  Drag({100, 100}, {900, 100});
  EXPECT_THAT(heard, testing::ElementsAre("down", "begin", "up", "end"));
}

TEST_F(InterfaceHelperTest, LinesMeetUnlessTheyAreParallel) {
  EXPECT_EQ(UIMath::CalculateIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vec2(1, 1));
  // The first line is x = 3 and the second y = 2x, so they meet at (3, 6). That lies beyond the
  // given points: they name endless lines, not segments. The next check swaps the lines, so that
  // the vertical one comes second.
  EXPECT_EQ(UIMath::CalculateIntersection({3, 0}, {3, 1}, {1, 2}, {2, 4}), Vec2(3, 6));
  EXPECT_EQ(UIMath::CalculateIntersection({1, 2}, {2, 4}, {3, 0}, {3, 1}), Vec2(3, 6));
  EXPECT_FALSE(UIMath::CalculateIntersection({0, 0}, {2, 2}, {0, 1}, {2, 3}));
  EXPECT_FALSE(UIMath::CalculateIntersection({0, 0}, {0, 2}, {1, 0}, {1, 2}));
}

TEST_F(InterfaceHelperTest, TweenLinesRunAlongATiltedWidgetToTheNearestEdge) {
  using enum UIAnimationHelper::Edge;
  Camera& camera = SceneObject::Create("camera").Add<Camera>();
  camera.isOrthographic = true;
  camera.orthographicSize = 960;
  const auto lines =
      *UIAnimationHelper::CalculateTweenLines(&camera, {0, -100, 0}, {-100, 0, 0}, {0, 100, 0}, {100, 0, 0}, 20);
  // The line starts at the first corner and passes through the second: from (0, -100) it climbs
  // one for each step left and meets x = -540 at y = 440.
  EXPECT_THAT(lines[0].point2_edge_world, IsNear(Vec3(-540, 440, 0)));
  EXPECT_NEAR(glm::distance(lines[0].CalculateBetterEdgePoint_world(), lines[0].point2_edge_world), 10, 0.01f);
  const std::array edges{lines[0].edgeType, lines[1].edgeType, lines[2].edgeType, lines[3].edgeType};
  // The remaining sides lead to (540, 640), (540, -440) and (-540, -640), all reached before the
  // top or bottom at 960.
  EXPECT_EQ(edges, (std::array{Left, Right, Right, Left}));
}

TEST_F(InterfaceHelperTest, LengthsGrowOnlyAlongTheScreensLongerSide) {
  // 81 times 16/9 twice over is 256.
  EXPECT_EQ(ScreenAdaptUtil::LengthFromHeight(81), 256);
  EXPECT_EQ(ScreenAdaptUtil::LengthFromWidth(81), 81);
}

TEST_F(InterfaceHelperTest, AnAtlasThatWasMissingIsLookedForAgain) {
  // This miss must not be remembered, or the lookup after the registration would fail too.
  EXPECT_EQ(UIHelper::GetSprite("isle", UIHelper::AtlasType::Maps), nullptr);
  Assets::Register("UIPrefabs/Atlas/Maps/isle", [] { return std::make_shared<Sprite>(Picture(1, 1)); });
  EXPECT_NE(UIHelper::GetSprite("isle", UIHelper::AtlasType::Maps), nullptr);
  // The type is part of the lookup, so the same name is still missing under another one.
  EXPECT_EQ(UIHelper::GetSprite("isle", UIHelper::AtlasType::MansNormal), nullptr);
}

TEST_F(InterfaceHelperTest, ANumberIsPickedOutOfAText) {
  // A minus sign is dropped and a leading point is fine, while two points, or a point without
  // digits, give 0.
  const std::pair<const char*, float> cases[] = {{"US$ -12.5!", 12.5f}, {".5", 0.5f}, {"1.2.3", 0}, {"free.", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(UIHelper::GetFloat(text), number) << text;
}

}  // namespace
