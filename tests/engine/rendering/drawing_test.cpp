/*
 * Draws small scenes on a 200 by 400 screen and checks single pixels, whole pictures or the
 * device's work counters. Show, AddSun and AddCamera build a scene, SeenAt finds the pixel of a
 * world point and draws a fresh frame, and CostOfDrawing gives the growth of one counter over one
 * frame. Because each of these draws also brings uploads and shadow maps up to date, the order of
 * the checks matters: a cost covers what changed since the draw before it.
 */
#include <numeric>

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/flat_geometry.h"
#include "engine/rendering/light.h"
#include "engine/rendering/line_painter.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/particle_effect.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shapes.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A blue screen of 200 by 400, seen from 10 units before the origin.
class Drawing : public ScreenTest {
 protected:
  void Configure(Platform& platform) override {
    // The base configures first, so that the screen size set here is the one that stays.
    ScreenTest::Configure(platform);
    platform.device.screen = {200, 400};
  }

  void SetUp() override {
    ScreenTest::SetUp();
    camera = AddCamera();
    camera->background = kBlue;
  }

  static Camera& AddCamera() {
    return Node("camera").Position({0, 0, -10}).With<Camera>().Instantiate().Require<Camera>();
  }

  static MeshView& Show(Shape shape, Vec3 position, Color color, const char* shader = shaders::kUnlit) {
    MeshView& view = ShapeNode(shape).Position(position).Instantiate().Require<MeshView>();
    view.material = Material::Of(shader);
    view.material->SetColor("_Color", color);
    return view;
  }

  static Light& AddSun(Vec3 angles) {
    return Node("sun").Rotation(angles).With<Light>().Instantiate().Require<Light>();
  }

  // Projects with the camera as it stands now, so it can be used right after the camera has moved.
  // Each call draws a whole frame.
  Color8 SeenAt(Vec3 point) {
    const Vec3 onScreen = camera->WorldToScreen(point);
    return Shoot().At(onScreen.x, onScreen.y);
  }

  // How much a count of the device's work grows by when the screen is drawn.
  size_t CostOfDrawing(size_t host::Statistics::* count) {
    const size_t before = window.GetStatistics().*count;
    Shoot();
    return window.GetStatistics().*count - before;
  }

  Ref<Camera> camera;
};

TEST_F(Drawing, SpaceIsLeftHandedAndOnlyFrontFacesShow) {
  MeshView& quad = Show(Shape::Quad, {1, 2, 0}, kRed);
  // Stands behind the quad, so that green shows wherever the quad's face is left out.
  Show(Shape::Cube, {1.1f, 2.2f, 1}, kGreen);
  // At a distance of 10 one unit is about 34.6 pixels: x is 100 + 35 and y is 200 + 69, counted
  // upwards. Column 65 is the mirror image, which would be red if x ran the other way.
  EXPECT_THAT(Shoot().At(135, 269), LooksLike(kRed));
  EXPECT_THAT(Shoot().At(65, 269), LooksLike(kBlue));

  // A negative scale reverses the winding of the triangles, which must not turn the front into a
  // back.
  quad.Object().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(SeenAt({1, 2, 0}), LooksLike(kRed)) << "mirrored";
  quad.Object().Turn(kUp, 180);
  EXPECT_THAT(SeenAt({1, 2, 0}), LooksLike(kGreen)) << "from behind";
}

TEST_F(Drawing, TransparentThingsGoByQueueAndThenFromFarToNear) {
  Show(Shape::Quad, {0, 0, 0}, kRed.WithAlpha(0.5f), shaders::kUnlitTransparent);
  MeshView& far = Show(Shape::Quad, {0, 0, 1}, kGreen, shaders::kUnlitTransparent);
  // Red is created first but is nearer, so it has to be blended over green, half and half. With a
  // higher queue the far quad is drawn last and covers red, whatever its distance.
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Color{0.5f, 0.5f, 0}));
  ++far.material->queue;
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kGreen));
}

TEST_F(Drawing, OverridesAndCopiesLeaveASharedMaterialAlone) {
  MeshView& plain = Show(Shape::Quad, {0, 0, 0}, kRed);
  plain.Object().Copy().SetPosition({0, 2, 0});
  plain.Object().Copy().SetPosition({0, -2, 0});
  // The copies share one material with the original. An override belongs to a single view, and
  // OwnMaterial parts a view from the shared material before its colour is set. The indices rely
  // on Live() listing views in the order of their creation.
  MeshView::Live()[1]->overrides.SetColor("_Color", kGreen);
  MeshView::Live()[2]->OwnMaterial().SetColor("_Color", kWhite);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({0, 2, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({0, -2, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, WhatCannotBeSeenIsNotSentToTheDevice) {
  Show(Shape::Quad, {0, 0, 0}, kRed).SetEnabled(false);
  Show(Shape::Quad, {0, 1, 0}, kGreen);
  Show(Shape::Quad, {0, 0, 0}, kRed).Object().SetActive(false);
  Show(Shape::Quad, {0, 0, 0}, kRed).Object().DestroyNow();
  Show(Shape::Quad, {0, 0, 0}, kRed).Object().SetLayer(3);
  Show(Shape::Quad, {50, 0, 0}, kRed);
  Show(Shape::Quad, {0, 0, -20}, kRed);
  auto broken = std::make_shared<Mesh>(*ShapeMesh(Shape::Quad));
  // A quad has four vertices, so index 4 points past the last one and the mesh must not be drawn.
  broken->SetIndices({0, 2, 4});
  Show(Shape::Quad, {0, 0, 0}, kRed).mesh = broken;
  camera->layerMask = 1;
  // This camera draws before the main one, which then clears the whole screen, so its work would
  // be wasted.
  AddCamera().order = -1;

  // Two triangles of the green quad, counted for one camera.
  EXPECT_EQ(CostOfDrawing(&host::Statistics::drawnIndices), 6u);
  EXPECT_THAT(SeenAt({0, 1, 0}), LooksLike(kGreen));
}

TEST_F(Drawing, LeavingOutFacesThatLookAwayChangesNoPixel) {
  std::vector<Mesh::Piece> pieces{{ShapeMesh(Shape::Sphere).get()}};
  for (int i = 0; i < 125; ++i) {
    // Counts through a 5 by 5 by 5 grid centred on the origin: i = 7 gives (2, 1, 0) - 2 = (0, -1,
    // -2).
    const Vec3 place = Vec3(i % 5, i / 5 % 5, i / 25) - 2.0f;
    pieces.push_back({ShapeMesh(Shape::Cube).get(), Compose(place, kNoRotation, Vec3(0.25f))});
  }
  const auto sorted = std::make_shared<Mesh>(Mesh::Merge(pieces));
  const auto unsorted = std::make_shared<Mesh>(*sorted);
  // The mesh marked as often changed serves as the reference picture for the sorted one.
  unsorted->MarkOftenChanged();
  MeshView& view = Show(Shape::Cube, {0, 0, 0}, kRed, shaders::kStandard);
  AddSun({50, 30, 0});

  for (const bool isOrthographic : {false, true}) {
    camera->isOrthographic = isOrthographic;
    for (const Vec3 angles : {Vec3(0), Vec3(30, 40, 0), Vec3(-70, 200, 10)}) {
      view.Object().SetRotation(FromEuler(angles));
      // The sign of x flips on each of the six passes. With three angles to a projection, each
      // angle is seen once mirrored and once not.
      view.Object().SetLocalScale(view.Object().LocalScale() * Vec3(-1, 1, 1));
      view.mesh = unsorted;
      const Picture expected = Shoot();
      view.mesh = sorted;
      const Picture actual = Shoot();
      // Where two faces meet in an edge, either may have the pixel.
      EXPECT_LT(std::inner_product(actual.pixels.begin(), actual.pixels.end(), expected.pixels.begin(), 0, std::plus(),
                                   std::not_equal_to()),
                10);
      // Shows that faces really were left out; without it two complete drawings would pass as
      // well.
      EXPECT_LT(CostOfDrawing(&host::Statistics::drawnIndices), sorted->Indices().size() * 0.7);
    }
  }
}

TEST_F(Drawing, AMeshUploadsOnlyWhatChangedAndIsFreedWithItsLastHolder) {
  Shoot();
  MeshView& view = Show(Shape::Quad, {0, 0, 0}, kWhite);
  // A copy of its own, so that the changes below do not reach other users of the shape, and so
  // that this view is the mesh's last holder at the end.
  view.mesh = std::make_shared<Mesh>(*view.mesh);
  Shoot();
  EXPECT_EQ(CostOfDrawing(&host::Statistics::uploadedBytes), 0u);

  view.mesh->SetColors(std::vector(4, kRed));
  view.mesh->SetColors(std::vector(4, kGreen));
  view.mesh->SetUv(view.mesh->Uv());
  // Two colour changes before one draw cost a single upload of four colours, and setting equal
  // texture coordinates costs nothing.
  EXPECT_EQ(CostOfDrawing(&host::Statistics::uploadedBytes), 4 * sizeof(Color));
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kGreen));

  view.mesh->SetColors({kRed});
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kWhite)) << "a channel of the wrong length counts as missing";

  const size_t held = window.GetStatistics().heldCopies;
  view.mesh = nullptr;
  // The device's copy is given up during a draw, so the count is read after one.
  Shoot();
  EXPECT_EQ(window.GetStatistics().heldCopies, held - 1);
}

TEST_F(Drawing, ShadowsFallAwayFromTheLightAndAreDrawnAgainOnlyAfterAChange) {
  camera->Object().SetPosition({0, 10, -10});
  camera->Object().LookAt({0, 0, 0});
  Show(Shape::Plane, {0, 0, 0}, Color::Grey(0.8f), shaders::kStandard);
  MeshView& cube = Show(Shape::Cube, {0, 2, 0}, kRed, shaders::kStandard);
  // The light falls at 45 degrees towards positive x, so a cube at height 2 throws its shadow 2
  // units to the right, at x = 2.
  Light& sun = AddSun({45, 90, 0});
  const Color8 lit = SeenAt({2, 0, 0});

  for (const Shadows shadows : {Shadows::Hard, Shadows::Soft}) {
    sun.shadows = shadows;
    EXPECT_LT(SeenAt({2, 0, 0}).g, lit.g - 40);
    EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(lit));
  }
  camera->Object().MoveAlongOwnAxes({1, 0, 0});
  // The map depends on the light and the casters and not on where the camera stands.
  EXPECT_EQ(CostOfDrawing(&host::Statistics::shadowMaps), 0u);

  cube.Object().SetPosition({-2, 2, 0});
  EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(lit));
  EXPECT_LT(SeenAt({0, 0, 0}).g, lit.g - 40);
  sun.Object().Turn(kUp, 90);
  // After the turn the light falls towards negative z, and the shadow has left the origin for (-2,
  // 0, -2).
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(lit));
}

TEST_F(Drawing, WhileTheMapKeepsItsFitOnlyWhereACasterMovedIsDrawnAgain) {
  camera->Object().SetPosition({0, 10, -10});
  camera->Object().LookAt({0, 0, 0});
  Show(Shape::Plane, {0, 0, 0}, Color::Grey(0.8f), shaders::kStandard);
  // These two span the map, so that the third can move inside it.
  for (const Vec3 corner : {Vec3(-3, 1, -3), Vec3(3, 1, 3)}) Show(Shape::Cube, corner, kRed, shaders::kStandard);
  MeshView& cube = Show(Shape::Cube, {0, 2, 0}, kRed, shaders::kStandard);
  AddSun({45, 90, 0}).shadows = Shadows::Hard;
  const size_t whole = CostOfDrawing(&host::Statistics::shadowPixels);
  // Taken where the shadow will fall after the move, while the place is still lit.
  const Color8 lit = SeenAt({2, 0, -2});

  cube.Object().SetPosition({0, 2, -2});
  EXPECT_LT(CostOfDrawing(&host::Statistics::shadowPixels), whole / 4);
  EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(lit));
  // The first is the moved cube's new shadow. The other two belong to the corner cubes at height
  // 1, which are shifted by 1 and must survive the partial redraw.
  for (const Vec3 shade : {Vec3(2, 0, -2), Vec3(-2, 0, -3), Vec3(4, 0, 3)}) EXPECT_LT(SeenAt(shade).g, lit.g - 40);
}

TEST_F(Drawing, WhileTheSameCasterGoesOnMovingOnlyItIsDrawnAgainAndTheMapComesOutTheSame) {
  camera->Object().SetPosition({0, 10, -10});
  camera->Object().LookAt({0, 0, 0});
  Show(Shape::Plane, {0, 0, 0}, Color::Grey(0.8f), shaders::kStandard);
  MeshView& corner = Show(Shape::Cube, {-3, 1, -3}, kRed, shaders::kStandard);
  Show(Shape::Cube, {3, 1, 3}, kRed, shaders::kStandard);
  MeshView& cube = Show(Shape::Cube, {0, 2, 0}, kRed, shaders::kStandard);
  MeshView& other = Show(Shape::Cube, {-2, 2, 2}, kRed, shaders::kStandard);
  AddSun({45, 90, 0}).shadows = Shadows::Hard;
  Shoot();
  // The count includes the visible scene as well as the shadow map, so the test compares counts
  // with each other and not with fixed numbers.
  const auto moveAndCount = [&](MeshView& mover, Vec3 to) {
    mover.Object().SetPosition(to);
    return CostOfDrawing(&host::Statistics::drawnIndices);
  };
  const size_t allCasters = moveAndCount(cube, {0, 2, -0.5f});
  moveAndCount(cube, {0, 2, -1});
  // From here on the other casters are kept apart, and the map starts from them.
  const size_t moverOnly = moveAndCount(cube, {0, 2, -1.5f});
  EXPECT_LT(moverOnly, allCasters);
  EXPECT_EQ(moveAndCount(cube, {0, 2, -2}), moverOnly);
  const Picture kept = Shoot();
  const Color8 lit = SeenAt({2, 0, 0});
  EXPECT_LT(SeenAt({2, 0, -2}).g, lit.g - 40) << "the mover's shadow";
  EXPECT_LT(SeenAt({0, 0, 2}).g, lit.g - 40) << "the other's shadow";
  EXPECT_LT(SeenAt({4, 0, 3}).g, lit.g - 40) << "a corner's shadow";

  // Another caster moves: the map is drawn from all of them again, and the picture is the one that they all give.
  EXPECT_EQ(moveAndCount(other, {-2, 2, 1}), allCasters);
  EXPECT_LT(SeenAt({0, 0, 1}).g, lit.g - 40);
  // Puts the cube back so that the scene is again the one in `kept`.
  moveAndCount(other, {-2, 2, 2});
  // A move of the map's fit draws the whole map from all the casters.
  corner.Object().SetPosition({-3, 1, -4});
  // This draw makes the renderer see the wider fit; without it the corner would be back in place
  // before anything was drawn.
  Shoot();
  corner.Object().SetPosition({-3, 1, -3});
  // Exact equality: a map built from the kept casters plus the mover must match one drawn from
  // scratch.
  EXPECT_TRUE(Shoot().pixels == kept.pixels);
}

TEST_F(Drawing, AShadowMeshCastsInPlaceOfTheMeshWhileItExists) {
  camera->Object().SetPosition({0, 10, -10});
  camera->Object().LookAt({0, 0, 0});
  Show(Shape::Plane, {0, 0, 0}, Color::Grey(0.8f), shaders::kStandard);
  MeshView& cube = Show(Shape::Cube, {0, 2, 0}, kRed, shaders::kStandard);
  AddSun({45, 90, 0}).shadows = Shadows::Hard;
  const Color8 lit = SeenAt({-2, 0, 0});

  std::vector<Vec3> elsewhere = cube.mesh->Positions();
  for (Vec3& corner : elsewhere) corner.x -= 4;
  cube.shadowMesh = std::make_shared<Mesh>(*cube.mesh);
  cube.shadowMesh->SetPositions(std::move(elsewhere));
  // The shadow mesh lies 4 units to the left, so the shadow moves from x = 2 to x = -2 while the
  // cube itself stays.
  EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(lit));
  EXPECT_LT(SeenAt({-2, 0, 0}).g, lit.g - 40);

  // The view still points to the destroyed mesh, and the cube's own mesh has to cast again.
  cube.shadowMesh->Destroy();
  EXPECT_LT(SeenAt({2, 0, 0}).g, lit.g - 40);
}

TEST_F(Drawing, FogGrowsWithDistanceAndTheSkyLiesBehindEverything) {
  Environment::Current() = {
      .sky = Material::Of(shaders::kSky), .hasFog = true, .fogColor = kGreen, .fogStart = 10, .fogEnd = 30};
  Environment::Current().sky->SetColor("_TopColor", kRed);
  Environment::Current().sky->SetColor("_HorizonColor", kWhite);
  Show(Shape::Quad, {-1, 0, -2}, kBlack, shaders::kDiffuse);
  Show(Shape::Quad, {1, 0, 10}, kBlack, shaders::kDiffuse);
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kBlue));

  camera->clearMode = ClearMode::Sky;
  EXPECT_THAT(SeenAt({-1, 0, -2}), LooksLike(kBlack));
  // This quad is 20 units away, so the fog is (20 - 10) / (30 - 10) = 0.5. The one at z = -2 is 8
  // units away, nearer than the fog's start, and stays black.
  EXPECT_THAT(SeenAt({1, 0, 10}), LooksLike(Color{0, 0.5f, 0}));
  EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kWhite));
  camera->Object().LookAt({0, 100, 0});
  EXPECT_THAT(SeenAt({0, 100, 0}), LooksLike(kRed));
}

TEST_F(Drawing, ACameraWithATargetDrawsThereInColoursOrDepths) {
  Show(Shape::Quad, {0, 0, 0}, kRed);
  Camera& other = AddCamera();
  other.order = 1;
  other.target = std::make_shared<RenderTarget>(Vec2i(64, 32));
  EXPECT_THAT(Shoot().At(0, 0), LooksLike(kBlue));
  EXPECT_THAT(Renderer::Read(*other.target).At(32, 16), LooksLike(kRed));

  other.drawsDepth = true;
  other.farPlane = 40;
  Shoot();
  // Depth grows evenly up to the far plane, so a quad 10 of 40 units away comes out just under a
  // quarter. Where nothing was drawn the target is white, the farthest value.
  EXPECT_THAT(Renderer::Read(*other.target).At(32, 16), LooksLike(Color::Grey(0.245f)));
  EXPECT_THAT(Renderer::Read(*other.target).At(0, 0), LooksLike(kWhite));
}

TEST_F(Drawing, FlatGeometryIsTintedAndFreeOfFringes) {
  Picture halfClear(2, 1, Color8::From(kWhite));
  halfClear.At(1, 0) = Color8::From(kTransparent);
  const auto texture = std::make_shared<Texture>(halfClear);
  FlatGeometry::source = [&](FlatGeometry& out) {
    const auto band = [&](float y, Color color, const FlatGeometry::Style& style) {
      out.AddPolygon(style, std::vector<FlatGeometry::Vertex>{{{0, y}, {0, 0}, color},
                                                              {{0, y + 100}, {0, 1}, color},
                                                              {{200, y + 100}, {1, 1}, color},
                                                              {{200, y}, {1, 0}, color}});
    };
    band(0, kWhite, {});
    // The middle of this band is sampled between the white and the clear texel; if the clear one's
    // own colour were mixed in, the white below would get a fringe.
    band(0, kWhite, {.texture = texture});
    band(200, kGreen, {.material = Material::Of(shaders::kInterfaceGrey)});
    band(300, kRed.WithAlpha(0.5f), {});
  };
  // The capture has half the screen's size, so the band from 200 to 300 is found between 100 and
  // 150.
  const Picture half = Renderer::CaptureScreen({100, 200});
  EXPECT_THAT(half.At(50, 25), LooksLike(kWhite));
  EXPECT_THAT(half.At(50, 75), LooksLike(kBlue));
  // 0.587 is the usual weight of green in luma.
  EXPECT_THAT(half.At(50, 125), LooksLike(Color::Grey(0.587f)));
  EXPECT_THAT(half.At(50, 175), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, LinesShowOnTopOfTheFaceTheyLieOn) {
  struct Level : LinePainter {
    Lines OnDrawLines(const Camera&) override {
      return {Material::Of(shaders::kLines), Object().WorldMatrix(), {{-1, 0, 0}, {1, 0, 0}}};
    }
  };
  Show(Shape::Quad, {0, 1, 0}, kRed).Object().Add<Level>();
  // The line has the same depth as the quad, so an ordinary depth test could let either of them
  // win.
  EXPECT_THAT(SeenAt({0, 1, 0}), LooksLike(kWhite));
  EXPECT_THAT(SeenAt({0, 1.2f, 0}), LooksLike(kRed));
}

TEST_F(Drawing, ParticlesBurstOnceInTheViewAndDieAway) {
  // The camera is moved far from the effect and turned, so the particles show only if they are
  // placed relative to the view.
  camera->Object().SetPosition({300, 20, 5});
  camera->Object().Turn(kUp, 70);
  auto& effect = SceneObject::Create("effect").Add<ParticleEffect>();
  effect.bursts = {{.time = 0.5f, .count = 20, .x = {0.5f, 0.5f}, .y = {-0.5f, -0.5f}}};
  effect.colors = {kRed};
  effect.size = {0.1f, 0.1f};
  effect.Play();
  RunSeconds(0.4f);
  EXPECT_EQ(effect.ParticleCount(), 0);
  RunSeconds(0.3f);
  EXPECT_EQ(effect.ParticleCount(), 20);
  // Positions run from -1 to 1 across the view: x 0.5 is 100 + 50 and y -0.5 is 200 - 100.
  EXPECT_GT(Shoot().At(150, 100).r, 180);
  RunSeconds(1);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
