/*
 * Casts rays at box colliders and checks the name of the object that is hit, while colliders move
 * with their parent, are switched off, destroyed or moved alone, and when a ray sets out from an
 * earlier hit.
 */
#include "engine/physics/ray_cast.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PhysicsTest : public EngineTest {
 protected:
  static std::string NameAt(Vec2 point) {
    const std::optional<RayHit> hit = CastRay({Vec3(point, -50), kForward});
    return hit ? hit->Object().Name() : "nothing";
  }
};

TEST_F(PhysicsTest, RaysFindQuadsWhileTheirRootMovesAndTheyComeAndGo) {
  SceneObject& root = SceneObject::Create("root");
  for (int i = 0; i < 100; ++i) {
    Node(std::to_string(i))
        .Position({i % 10, i / 10, 0})
        .With<BoxCollider>([](BoxCollider& quad) { quad.SetBox(Bounds::Around(Vec3(0), {1, 1, 0})); })
        .Instantiate(&root);
  }
  // The quads reach 0.5 from their centres, so an offset of 0.4 is still inside the right one.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(NameAt({i % 10 + 0.4f, i / 10 - 0.4f}), std::to_string(i));

  root.SetPosition({100, 0, 0});
  root.SetLocalScale(Vec3(2));
  EXPECT_EQ(NameAt({3, 2}), "nothing");
  // Quad 23 sits at (3, 2) under the root, which puts it at 100 + 2 * 3 = 106 and 2 * 2 = 4.
  EXPECT_EQ(NameAt({106, 4}), "23");

  root.Require<BoxCollider>("23").SetEnabled(false);
  root.Child("24").DestroyNow();
  root.Child("25").SetLocalPosition({-3, 0, 0});
  for (const float x : {106, 108, 110}) EXPECT_EQ(NameAt({x, 4}), "nothing");
  EXPECT_EQ(NameAt({94, 0}), "25");
}

TEST_F(PhysicsTest, ARayThatGoesOnFromAHitFindsWhatIsBehind) {
  Node("far").Position({0, 0, 9}).With<BoxCollider>().Instantiate();
  Node("holder", Node("near").Rotation({0, 45, 0}).With<BoxCollider>()).Instantiate();

  const RayHit first = CastRay({{0, 0, -5}, kForward}).value();
  // The box is turned by 45 degrees and meets the ray with an edge, half a diagonal from its
  // centre.
  EXPECT_THAT(first.point, IsNear(Vec3(0, 0, -std::sqrt(0.5f))));
  // The new ray starts on the surface of "near" and must not hit it again.
  EXPECT_EQ(CastRay({first.point, kForward}).value().Object().Name(), "far");
}

}  // namespace
