/*
 * Checks how a finished model is presented, on a scene that the fixture builds anew for each test.
 * One test reads pixels of a rendered picture, for the ground, the shadow and the horizon; the
 * other plays the finishing animation and reads the model's bounds and transform at its start and
 * near its end.
 */
#include "templates/painting/painting.h"

#include "engine/rendering/camera.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

// A block of 20 units each way on the ground, seen as a finished model is.
class FinishedView : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Environment::Current().sky = templates::FinishedSky();
    templates::Ground().Position({0, -0.5f, 0}).Instantiate();
    camera = Node("camera").Position({0, 9.5f, -70}).Instantiate().Add<Camera>();
    camera->clearMode = ClearMode::Sky;
    model = ShapeNode(Shape::Cube).Position({0, 9.5f, 0}).Instantiate().Require<MeshView>();
    // Bakes the 20 units into the vertices, so the object's own scale stays 1, which the last test
    // expects at the end. Centred at 9.5, the block reaches down to -0.5, the height of the
    // ground.
    const Mesh::Piece block{model->mesh.get(), Compose(Vec3(0), kNoRotation, Vec3(20))};
    model->mesh = std::make_shared<Mesh>(Mesh::Merge({&block, 1}));
  }

  Ref<Camera> camera;
  Ref<MeshView> model;
};

TEST_F(FinishedView, TheGroundTakesAShadowAndMeetsTheSkyWithoutAnEdge) {
  const Picture picture = Shoot();
  constexpr int kTileStep = 8;
  // Goes down the picture's left column: a visible horizon would be a step of more than 8 between
  // two neighbouring pixels.
  for (int y = 1; y < picture.height; ++y) ASSERT_NEAR(picture.At(0, y).g, picture.At(0, y - 1).g, kTileStep) << y;

  const auto seenAt = [&](Vec3 point) {
    const Vec3 onScreen = camera->WorldToScreen(point);
    return picture.At(onScreen.x, onScreen.y);
  };
  // The two points mirror each other across the block, so the shadow is what makes the left one
  // darker.
  EXPECT_LT(seenAt({-15, -0.5f, 5}).g, seenAt({15, -0.5f, 5}).g - 25);
}

TEST_F(FinishedView, TheModelGrowsBackFromItsFlatPictureAndSettlesBeforeTheOrbitIsFree) {
  SceneObject& animation = templates::FinishAnimation().Instantiate();
  // Joined while keeping its place in the world, and before the animation starts to move its
  // parent.
  model->Object().SetParent(&animation.Child("GameObject/3D"), Keep::World);
  animation.SetActive(true);
  RunFrames();
  EXPECT_NEAR(model->WorldBounds().min.z, 0, 1e-3f);
  // The block is 20 deep, so a depth under 1 means that it starts out flattened.
  EXPECT_LT(model->WorldBounds().max.z, 1);

  RunSeconds(5.9f);
  EXPECT_THAT(model->Object().Position(), IsNear(Vec3(0, 9.5f, 10)));
  EXPECT_THAT(model->Object().Scale(), IsNear(Vec3(1)));
  EXPECT_THAT(model->Object().Forward(), IsNear(FromEuler({0, -45, 0}) * kForward));
}

}  // namespace
