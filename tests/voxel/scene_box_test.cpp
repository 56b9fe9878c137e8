/*
 * Checks a scene box's grey value, its two orderings and the switch for its collider and renderer.
 */
#include "common/scene_box.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

struct Part : Component {};

using SceneBoxTest = EngineTest;

TEST_F(SceneBoxTest, WeighsItsGreyComparesAndSwitchesItsParts) {
  SceneObject& quad = SceneObject::Create("quad");
  SceneBox red("1", {255, 0, 0}, {9, 9, 1}, quad, nullptr, 0, 0, 7, quad.Add<Part>(), quad.Add<Part>(), {1, 0, 0});
  EXPECT_THAT(red.colorGary, IsNear(Vec3(0.22f)));

  SceneBox deeper = red;
  deeper.pos = {0, 0, 2};
  // The copy was taken before this, so it keeps its smaller value.
  red.adjacent = 3;
  // Depth 1 comes before depth 2.
  EXPECT_EQ(red.CompareTo(deeper), -1);
  EXPECT_EQ(red.CopareToadjacent(deeper), 1);
  EXPECT_EQ(red.CompareTo(red), 0);

  red.SetAcitve_byMeSh(false);
  EXPECT_FALSE(red.collider->IsEnabled() || red.meshRenderer->IsEnabled());
}

}  // namespace
