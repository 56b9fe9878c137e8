/*
 * Draws voxel scenes through an orthographic camera and judges the pixels. Most tests open the
 * same row of three cells, change it through the manager or the game's events, submit the changes
 * and then take a picture. The helpers turn world positions into pixels of the last picture taken,
 * so a new picture must follow each change before it can be measured. The remaining tests draw an
 * exported model, two generated meshes and a depth texture.
 */
#include "common/game_respons.h"
#include "engine/rendering/light.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shapes.h"
#include "engine/resources/assets.h"
#include "support/screen_test.h"
#include "voxel/extras/builders/voxel_export.h"
#include "voxel/extras/cameras/render_voxel_depth.h"
#include "voxel/extras/meshes/mesh_core.h"
#include "voxel/extras/meshes/mesh_for_volume.h"
#include "voxel/voxel_manager.h"
#include "voxel/voxel_resources.h"
#include "voxel_test.h"

using namespace engine;
using testing::Not;

namespace {

constexpr Color kBackground = Color::Hex(0x406080);

class VoxelPictures : public ScreenTest {
 protected:
  void Configure(Platform& platform) override {
    ScreenTest::Configure(platform);
    platform.resources = ORVELLA_RESOURCES;
  }

  void SetUp() override {
    ScreenTest::SetUp();
    RegisterVoxelResources();
    camera = Node("camera").Position({0, 0, -20}).With<Camera>().Instantiate().Get<Camera>();
    camera->isOrthographic = true;
    camera->orthographicSize = 7;
    camera->background = kBackground;
    Node("sun").Rotation({40, -25, 0}).With<Light>().Instantiate();
  }

  // A row of three cells, red, green and blue, whose middle one lies further back; numbered 1, 8 and 18.
  VoxelManager& OpenRow() {
    Assets::Register("Voxels/row", [] {
      // The file's second coordinate is depth, so the size is 3 wide, 1 high and 2 deep, and only
      // the green cell has depth 1. File colours count from 1.
      return std::make_shared<Blob>(ModelFile({3, 2, 1}, {{0, 0, 0, 1}, {1, 1, 0, 2}, {2, 0, 0, 3}}));
    });
    VoxelManager& voxels = VoxelManager::Instance();
    SceneObject& boxs = SceneObject::Create("boxs");
    // The start event comes before the load, and the centring comes last, once there is a model to
    // place.
    GameRespons::Game_Start();
    GameRespons::LoadModle("row", 0);
    GameRespons::GetCenterPoint({}, boxs, boxs);
    for (int x = 0; const char* number : {"1", "8", "18"}) {
      const SceneBox cell(number, {}, {x++, 0, 0}, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, {});
      voxels.CaculatePaintedNumber(std::array{&cell});
      // White hides the model's own colour, so dark pixels in a cell come from its number or
      // frame. Each test submits these changes itself, after adding its own.
      voxels.ChangeBlockColor(cell.pos, kWhite);
      voxels.ShowBlock(cell.pos, true);
    }
    return voxels;
  }

  void Shoot() { picture = ScreenTest::Shoot(); }

  Color At(Vec2 point) const {
    const Vec2i pixel = camera->WorldToScreen({point, 0});
    return picture.At(pixel.x, pixel.y);
  }

  // The share of the inside of the cell (x, 0) whose green lies within these limits.
  float Share(int x, float least, float most) const {
    // The rectangle stops 0.05 short of the cell's edges, which keeps the frame out of the count.
    const Vec2i from = camera->WorldToScreen({x - 0.45f, -0.45f, 0});
    const Vec2i to = camera->WorldToScreen({x + 0.45f, 0.45f, 0});
    int count = 0;
    for (int row = from.y; row < to.y; ++row) {
      for (int column = from.x; column < to.x; ++column) {
        // On white and grey cells the green channel equals the brightness. On the painted green
        // cell it is 1 as well, so a full share there means that no number is drawn.
        const float green = Color(picture.At(column, row)).g;
        count += green >= least && green <= most;
      }
    }
    return float(count) / ((to.x - from.x) * (to.y - from.y));
  }

  // How far apart the darkest and the lightest green inside the cell (x, 0) are.
  float Spread(int x) const {
    const Vec2i from = camera->WorldToScreen({x - 0.45f, -0.45f, 0});
    const Vec2i to = camera->WorldToScreen({x + 0.45f, 0.45f, 0});
    // The limits start the wrong way round, so the first pixel sets both.
    float least = 1, most = 0;
    for (int row = from.y; row < to.y; ++row) {
      for (int column = from.x; column < to.x; ++column) {
        const float green = Color(picture.At(column, row)).g;
        least = std::min(least, green);
        most = std::max(most, green);
      }
    }
    return most - least;
  }

  Ref<Camera> camera;
  Picture picture;
};

TEST_F(VoxelPictures, UnpaintedCellsHaveCrispNumbersAndFrames) {
  VoxelManager& voxels = OpenRow();
  voxels.SubmitPaintedChunkBlockAlpha();
  voxels.SubmitPaintedChunkColors();
  Shoot();
  const auto ink = [&](int x) { return Share(x, 0, 0.3f); };
  EXPECT_GT(ink(0), 0.02f);
  EXPECT_GT(ink(1), ink(0));
  // 18 consists of the digits of the other two cells, so its ink must be about the sum of theirs.
  EXPECT_NEAR(ink(2), ink(0) + ink(1), 0.01f);
  // Greens between 0.3 and 0.9 are neither ink nor ground, which makes them the soft rim of a
  // digit.
  EXPECT_LT(Share(1, 0.3f, 0.9f), ink(1) / 5) << "the outline is blurred";
  // The point lies on the border of cells 0 and 1, where the frame is drawn.
  EXPECT_THAT(At({0.5f, 0}), Not(LooksLike(kWhite)));

  GameRespons::OnNumberAlpha(0);
  Shoot();
  EXPECT_EQ(Share(1, 1, 1), 1);
}

TEST_F(VoxelPictures, PaintedCellsArePlainAndDarkTintsGetLightNumbers) {
  VoxelManager& voxels = OpenRow();
  voxels.PaintedBlock(Vec3i(1, 0, 0));
  voxels.ChangeBlockColor(Vec3i(2, 0, 0), Color::Grey(0.3f));
  voxels.SubmitPaintedChunkBlockAlpha();
  voxels.SubmitPaintedChunkColors();
  Shoot();
  EXPECT_EQ(Share(1, 1, 1), 1);
  // Just inside the edge, where an unpainted cell would have its frame, the painted one has its
  // plain colour.
  EXPECT_THAT(At({0.51f, 0}), LooksLike(kGreen));
  // The ground is only 0.3, so greens of 0.9 and more can come only from a light number.
  EXPECT_GT(Share(2, 0.9f, 1), 0.05f);
}

// Half-way through their fade, on a dark, a middle and a light grey.
TEST_F(VoxelPictures, NumbersStandOutAsFarAsTheirOpacityAllowsOnAnyGrey) {
  VoxelManager& voxels = OpenRow();
  for (int x = 0; const float grey : {0.3f, 0.5f, 0.8f}) voxels.ChangeBlockColor(Vec3i(x++, 0, 0), Color::Grey(grey));
  voxels.SubmitPaintedChunkBlockAlpha();
  voxels.SubmitPaintedChunkColors();
  GameRespons::OnNumberAlpha(0.5f);
  Shoot();
  // Spread works whether the number is lighter or darker than its ground, which differs from grey
  // to grey.
  for (int x = 0; x < 3; ++x) EXPECT_GT(Spread(x), 0.38f) << x;
}

TEST_F(VoxelPictures, TheFullModelCoversTheFaceAndIsDarkerInItsCorners) {
  VoxelManager& voxels = OpenRow();
  voxels.SubmitPaintedChunkBlockAlpha();
  voxels.SubmitPaintedChunkColors();
  // The face is drawn once before the full model takes its place; the second picture overwrites
  // this one.
  Shoot();
  voxels.ShowFull();
  Shoot();
  // Red has no green in it, so a single pixel of the white face showing through would lower the
  // share.
  EXPECT_EQ(Share(0, 0, 0), 1);
  EXPECT_GT(At({0, 0}).r, 0.7f);
  // The green cell lies one step behind its neighbours, and these touch all four corners of its
  // front. The whole front is therefore shaded, to 0.8 of the red cell's brightness.
  EXPECT_NEAR(At({1, 0}).g, At({0, 0}).r * 0.8f, 0.02f);
}

TEST_F(VoxelPictures, TheExportersMirroredModelFacesThePlayer) {
  auto& exporter = VoxelEngine2::VoxelExport::Instance();
  exporter.ParseExternal(ModelFile({2, 2, 2}, {{0, 0, 1, 1}, {1, 0, 1, 2}, {0, 1, 1, 3}}));
  exporter.AdjustPos({}, exporter.Object(), exporter.Object());
  Shoot();
  // Either the red or the green front cell may be at this point. The blue cell behind them and the
  // background both have blue in them, so a blue of 0 rules them out.
  EXPECT_GT(At({-0.5f, 0}).g + At({-0.5f, 0}).r, 0.7f);
  EXPECT_EQ(At({-0.5f, 0}).b, 0);
}

TEST_F(VoxelPictures, TheStarAndTheGridFaceOutwards) {
  ShapeNode(Shape::Quad).With<MeshCore>().Position({0, 1, 0}).Scale(0.6f).Instantiate();
  auto& grid = ShapeNode(Shape::Quad).Position({-2, -6, 0}).Instantiate().Add<MeshForvolume>();
  grid.xSize = 4;
  grid.ySize = 2;
  grid.zSize = 1;
  RunFrames();
  Shoot();
  EXPECT_THAT(At({0, 3.5f}), Not(LooksLike(kBackground)));
  EXPECT_THAT(At({0, -1}), LooksLike(kBackground));
  // Seen from the grid's own position this is 3.5 across and 1.5 up, inside the last of its 4 by 2
  // cells.
  EXPECT_THAT(At({1.5f, -4.5f}), Not(LooksLike(kBackground)));
}

TEST_F(VoxelPictures, TheDepthTextureIsDarkerWhereThingsAreNearer) {
  ShapeNode(Shape::Cube).Scale(4).Instantiate();
  const auto texture = std::make_shared<RenderTarget>(Vec2i(64));
  Node("depth")
      .Position({0, 0, -7})
      .With<Camera>([](Camera& depthCamera) { depthCamera.farPlane = 10; })
      .With<RenderVoxelDepth>([&](RenderVoxelDepth& depth) { depth.depthTexture = texture; })
      .Instantiate();
  Renderer::DrawFrame(window.DrawableSize());
  const Picture depths = Renderer::Read(*texture);
  // The cube's front is at z = -2, 5 away from the camera. Depth runs from the near plane at 0.3
  // to the far plane at 10, so the grey is (5 - 0.3) / (10 - 0.3).
  EXPECT_THAT(depths.At(32, 32), LooksLike(Color::Grey(4.7f / 9.7f)));
  // Nothing is drawn at the corner, which therefore stays at the greatest depth.
  EXPECT_THAT(depths.At(1, 1), LooksLike(kWhite));
}

}  // namespace
