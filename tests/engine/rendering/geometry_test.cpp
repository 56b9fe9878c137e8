/*
 * Checks camera conversions, the letterbox rectangle, the winding of merged shapes, and what a
 * capture gives without a graphics device. The camera test sends a point to the screen and back,
 * and along a ray, in both projections. The expected numbers rest on a screen of 1080 by 1920
 * pixels.
 */
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shapes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Geometry = EngineTest;

TEST_F(Geometry, CameraConversionsAgreeWithEachOtherAndIgnoreScale) {
  Camera& camera = Node("camera").Position({3, 4, -50}).Scale(7).With<Camera>().Instantiate().Require<Camera>();
  camera.isOrthographic = true;
  camera.orthographicSize = 10;
  // The point lies (1, 10, 50) from the camera. Ten units up cover the 960 pixels of half the
  // screen, so one unit is 96 pixels; the scale of 7 plays no part.
  EXPECT_THAT(camera.WorldToScreen({4, 14, 0}), IsNear(Vec3(540 + 96, 1920, 50)));

  camera.Object().SetRotation(FromEuler({10, -20, 5}));
  const Vec3 point(-9, -2, 1);
  for (const bool isOrthographic : {true, false}) {
    camera.isOrthographic = isOrthographic;
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));
    const Ray ray = camera.RayThrough(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
  }
}

TEST_F(Geometry, TheScreenIsCentredInAWindowOfAnotherShape) {
  EXPECT_EQ(Renderer::Letterbox({540, 960}), (Rect{{0, 0}, {540, 960}}));
  // At 960 high the screen is 960 * 9 / 16 = 540 wide, and the spare 460 is split into 230 on each
  // side.
  EXPECT_EQ(Renderer::Letterbox({1000, 960}), (Rect{{230, 0}, {770, 960}}));
  EXPECT_EQ(Renderer::Letterbox({540, 1000}), (Rect{{0, 20}, {540, 980}}));
}

TEST_F(Geometry, ShapesFaceOutwardsAlsoWhenMergedThroughAMirror) {
  for (const Shape shape : {Shape::Cube, Shape::Sphere}) {
    const Mesh::Piece pieces[] = {{ShapeMesh(shape).get()},
                                  {ShapeMesh(shape).get(), Compose({}, kNoRotation, {-2, 2, 2})}};
    const Mesh merged = Mesh::Merge(pieces);
    EXPECT_THAT(merged.LocalBounds().Size(), IsNear(Vec3(2)));
    for (size_t i = 0; i < merged.Indices().size(); i += 3) {
      const auto corner = [&](int n) { return merged.Positions()[merged.Indices()[i + n]]; };
      // A positive product means that the corners wind outwards, which a mirrored piece keeps only
      // if their order is reversed. The tolerance admits triangles without area.
      ASSERT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), -1e-6f);
      ASSERT_GT(glm::dot(merged.Normals()[merged.Indices()[i]], corner(0)), 0);
    }
  }
}

TEST_F(Geometry, WithoutADeviceAPictureIsBlack) {
  CreateShape(Shape::Cube).Add<Camera>();
  Renderer::DrawFrame({540, 960});
  EXPECT_EQ(Renderer::CaptureScreen().At(1079, 1919), Color8::From(kBlack));
}

}  // namespace
