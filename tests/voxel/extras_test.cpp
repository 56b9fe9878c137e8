/*
 * Tests the smaller voxel components one by one: each test places a component on a new object,
 * sets its fields, then calls it or runs frames, and reads back meshes, materials, positions and
 * logged lines. Many of the components do their work when frames run, so their fields must be set
 * before RunFrames. Models come either from files that the fixture writes or from chunks built in
 * memory.
 */
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/shapes.h"
#include "support/engine_test.h"
#include "voxel/extras/builders/cube_exporter.h"
#include "voxel/extras/builders/cube_loader.h"
#include "voxel/extras/builders/voxel_export.h"
#include "voxel/extras/cameras/voxel_camera.h"
#include "voxel/extras/meshes/cube_uv.h"
#include "voxel/extras/meshes/do_color.h"
#include "voxel/extras/meshes/mesh_color.h"
#include "voxel/extras/meshes/mesh_core.h"
#include "voxel/extras/meshes/mesh_for_volume.h"
#include "voxel/extras/meshes/mesh_wireframe.h"
#include "voxel/extras/meshes/meshcom.h"
#include "voxel/voxel_resources.h"
#include "voxel_test.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using VoxelEngine2::FileVoxel;
using VoxelEngine2::VoxError;

namespace {

class VoxelExtras : public EngineTest {
 protected:
  void SetUp() override {
    // Two of the voxels share the cell (0, 0, 3), and the highest is listed first, for the test of
    // duplicates and of order.
    resources.Write("Voxels/few.bytes", ModelFile({1, 1, 1}, {{2, 5, 7, 1}, {0, 0, 3, 3}, {0, 0, 3, 2}}));
    resources.Write("Voxels/huge.bytes", ModelFile({257, 1, 1}, {}));
    EngineTest::SetUp();
    RegisterVoxelResources();
  }

  // A new component on an object that has an empty MeshView.
  template <class T>
  static T& Place() {
    return Node("holder").With<MeshView>().With<T>().Instantiate().template Require<T>();
  }

  static SceneObject& MainCamera() {
    return Node("camera").With<Camera>([](Camera& camera) { camera.isMain = true; }).Instantiate();
  }

  // Two cubes of one unit, centred at x 0 and 3 and lifted to y 10 by their parent.
  static Node TwoCubes() {
    return Node("pair", ShapeNode(Shape::Cube), ShapeNode(Shape::Cube).Position({3, 0, 0})).Position({0, 10, 0});
  }

  // The tint is an override on one view, whereas ColorOf reads the material, which several views
  // may share. Tests use the pair to tell which of the two was changed.
  static Color TintOf(const SceneObject& object) { return object.Require<MeshView>().overrides.GetColor("_Color"); }
  static Color ColorOf(const SceneObject& object) { return object.Require<MeshView>().material->GetColor("_Color"); }
};

TEST_F(VoxelExtras, TheExporterBuildsInItsOwnAxesAroundAWholeCell) {
  auto& exporter = Place<VoxelEngine2::VoxelExport>();
  // No model at all is accepted quietly, while one with a side of 257 throws. Neither may leave a
  // root behind.
  exporter.ParseExternal(std::nullopt);
  EXPECT_THROW(exporter.ParseExternal(ModelFile({1, 1, 257}, {})), VoxError);
  EXPECT_FALSE(exporter.Root());

  exporter.ParseExternal(ModelFile({4, 5, 6}, {{1, 2, 3, 1}}));
  const SceneObject& part = exporter.Root()->Child("0");
  // The file's y, z and x become x, y and z, so the voxel at (1, 2, 3) fills the cell that starts
  // at (2, 3, 1).
  EXPECT_THAT(MeshOf(part).LocalBounds(), BoundsNear(Bounds{{2, 3, 1}, {3, 4, 2}}));
  // The size of 4, 5, 6 turns into 5, 6, 4, whose halves are rounded down to 2, 3, 2. Half a cell
  // would put the voxels off the grid.
  EXPECT_EQ(part.LocalPosition(), Vec3(-2, -3, -2));

  SceneObject& box = Node("box").Position({10, 0, 0}).Instantiate();
  exporter.AdjustPos({}, box, box);
  EXPECT_THAT(part.Require<MeshView>().WorldBounds().Center(), IsNear(Vec3(19.5f, 0, -1)));

  exporter.GenerateVoxel();
  // One voxel has six faces of four vertices, now on the exporter's own object.
  EXPECT_EQ(MeshOf(exporter.Object()).VertexCount(), 24);
}

TEST_F(VoxelExtras, TheExporterShowsLevels) {
  auto& exporter = Place<VoxelEngine2::VoxelExport>();
  exporter.ParseExternal(ModelFile({1, 1, 3}, {{0, 0, 0, 1}}));
  for (const int y : {0, 1, 2}) exporter.LogicLevelTrans[y] = SceneObject::Create("layer");
  const auto shownAt = [&](int level) {
    exporter.ShowLevel(level);
    return std::ranges::count_if(exporter.LogicLevelTrans, [](const auto& layer) { return layer.second->IsActive(); });
  };
  // The calls in the braces run from left to right. A level shows itself and the layers below it,
  // so -1 shows none and 1 shows two.
  EXPECT_THAT((std::array{shownAt(-1), shownAt(1), shownAt(2)}), ElementsAre(0, 2, 3));

  // Only a model that pales has the model's own material.
  exporter.SetTransparentAlpha(0.5f);
  const SceneObject& part = exporter.Root()->Child("0");
  // Kept as a reference, so the checks below see whether this same material is changed.
  const Material& material = *part.Require<MeshView>().material;
  exporter.ShowTransparentLevel();
  exporter.ShowLevel(0);
  exporter.ShowTransparentLevel();
  // The clip height depends on the calls before it: 4.01 after two calls of ShowTransparentLevel,
  // but 2.01 for the first one after HideTransparentLevel.
  EXPECT_FLOAT_EQ(material.GetFloat("_ClipY"), 4.01f);
  exporter.HideTransparentLevel();
  EXPECT_FALSE(part.IsActive());
  exporter.ShowTransparentLevel();
  EXPECT_FLOAT_EQ(material.GetFloat("_ClipY"), 2.01f);
}

TEST_F(VoxelExtras, TheCubeLoaderBuildsEveryVoxelLowestFirst) {
  auto& loader = Place<text::VoxeParse_test1>();
  loader.name = "missing";
  // A missing file is passed over without a throw, unlike one that is too large. Neither leaves a
  // root.
  loader.Parse();
  loader.name = "huge";
  EXPECT_THROW(loader.Parse(), VoxError);
  EXPECT_FALSE(Scene::Find("boxRoot"));

  loader.name = "few";
  // Nothing calls Parse here: the loader builds by itself once frames run.
  RunFrames();
  SceneObject& root = *Scene::Find("boxRoot");
  // The two voxels in the same cell are both built, and the clash is only logged.
  ASSERT_EQ(root.ChildCount(), 3);
  EXPECT_EQ(TintOf(root.ChildAt(0)), kBlue);
  // First in the file but last here, as its height of 7 is above the others' 3. The file's z
  // becomes the height and its y the negated depth: (2, 5, 7) stands at (2, 7, -5).
  EXPECT_EQ(root.ChildAt(2).Position(), Vec3(2, 7, -5));
  for (const char* line : {"正在解析XYZI", "出现重复位置块0,3,0", "<color=#000000FF>在调色板3位置获取颜色</color>"}) {
    EXPECT_TRUE(WasLogged(line)) << line;
  }
  EXPECT_FALSE(WasLogged("在调色板4位置"));

  // The old root must be gone, or Find could return it in place of the new one.
  root.DestroyNow();
  loader.count = 0;
  loader.GenerateBox();
  EXPECT_EQ(Scene::Find("boxRoot")->ChildCount(), 0);
}

TEST_F(VoxelExtras, TheCubeExporterMeshesWhatFitsItsGridAndMakesCubesOfAll) {
  auto& exporter = SceneObject::Create("bare").Add<VoxelEngine::VoxelExport>();
  // Hands a chunk to one of the exporter's readers. The four bytes of the chunk's name are skipped
  // first, and the reader must report that it has used up all the rest.
  const auto feed = [&](auto read, const std::string& chunk) {
    VoxelEngine2::VoxStream stream(chunk);
    stream.Skip(4);
    EXPECT_EQ((exporter.*read)(stream), std::ssize(chunk) - 4);
  };
  using Reader = VoxelEngine2::VoxChunkReader;
  EXPECT_THROW(feed(&Reader::ReadSIZE_CHUNK, VoxelEngine2::SizeChunk({1, 257, 1})), VoxError);
  // Announces 1 << 30 voxels and brings none, so the count must be checked against the data.
  EXPECT_THROW(feed(&Reader::ReadXYZI_CHUNK, VoxelEngine2::VoxChunk("XYZI", VoxelEngine2::VoxIntegers({1 << 30}))),
               VoxError);
  feed(&Reader::ReadSIZE_CHUNK, VoxelEngine2::SizeChunk({4, 5, 6}));
  feed(&Reader::ReadXYZI_CHUNK,
       VoxelEngine2::VoxelsChunk(std::vector<FileVoxel>{{4, 0, 0, 1}, {5, 0, 0, 2}, {0, 5, 6, 3}}));
  feed(&Reader::ReadRGBA_CHUNK, VoxelEngine2::ColorsChunk({kRed, kGreen, kBlue}));
  exporter.GenerateMap();
  exporter.GenerateBox();

  const Mesh& mesh = MeshOf(exporter.Object());
  // Two voxels of 24 vertices each; the third is left out of the mesh but still gets its cube
  // below.
  EXPECT_EQ(mesh.VertexCount(), 48);
  EXPECT_EQ(mesh.Positions().front(), Vec3(0, 5, 6));
  EXPECT_TRUE(WasLogged("it's out of size"));
  EXPECT_EQ(ColorOf(Scene::Find("boxRoot")->Child("5,0,0")), kGreen);
}

TEST_F(VoxelExtras, TheFixedCameraLooksAtTheOrigin) {
  const SceneObject& camera = MainCamera();
  Place<VoxelCamera>().AdJustCamera();
  EXPECT_THAT(camera.Position(), IsNear(-kRight));
  EXPECT_THAT(camera.Forward(), IsNear(kRight));
}

TEST_F(VoxelExtras, TheOrbitFollowsADragAndStopsShortOfThePoles) {
  const SceneObject& camera = MainCamera();
  auto& orbit = Place<VoxelEngine2::VoxelCamera>();
  orbit.target = orbit.Object();
  orbit.targetPos = {0, 1, 0};
  orbit.eyeDir = kForward;
  orbit.camearaDis = 10;
  orbit.rotateSpeed = 6;
  orbit.UpdateCameraPos();
  // Dragging does nothing until canStart is set: the camera stays 10 behind the target, along
  // eyeDir.
  Drag({50, 500}, {950, 500});
  EXPECT_THAT(camera.Position(), IsNear(Vec3(0, 1, -10)));

  orbit.canStart = true;
  Drag({50, 500}, {950, 500});
  // At this speed, 900 across make a quarter turn, from behind the target to its left.
  EXPECT_THAT(camera.Position(), IsNear(Vec3(-10, 1, 0)));
  EXPECT_THAT(camera.Forward(), IsNear(kRight));
  Drag({500, 100}, {500, 1800});
  // The long drag is held one degree short of the vertical.
  EXPECT_EQ(orbit.cameraXangle, -89);
}

TEST_F(VoxelExtras, MergedChildrenStayWhereTheyWere) {
  SceneObject& root = TwoCubes().With<meshcom>().Instantiate();
  RunFrames();
  EXPECT_EQ(root.Require<MeshView>().WorldBounds(), (Bounds{{-0.5f, 9.5f, -0.5f}, {3.5f, 10.5f, 0.5f}}));
  // The children's views are gone, so nothing is drawn twice.
  EXPECT_THAT(MeshView::Live(), ElementsAre(root.Get<MeshView>()));
}

TEST_F(VoxelExtras, DoColorTintsWithoutCopyingMaterialsAndMergesOnRequest) {
  SceneObject& root = TwoCubes().Instantiate();
  auto& tinter = Place<DoColor>();
  tinter.parent = root;
  tinter.colors = {kRed, kBlue};
  tinter.shader = Shader::Find(shaders::kUnlit);
  RunFrames();
  // Either colour may fall to either cube, so the test asks just that each has one of them.
  EXPECT_THAT((std::array{TintOf(root.ChildAt(0)), TintOf(root.ChildAt(1))}), Each(testing::AnyOf(kRed, kBlue)));
  // The material stays white: the colour lies in the overrides alone.
  EXPECT_EQ(ColorOf(root.ChildAt(0)), kWhite);

  tinter.CombineMesh();
  EXPECT_EQ(MeshOf(root).VertexCount(), 48);
  EXPECT_EQ(root.Require<MeshView>().material->GetShader(), tinter.shader.get());
}

TEST_F(VoxelExtras, MeshColorMarksAndSinksTheFirstCubeOrWhatThereIsOfIt) {
  SceneObject& cubes = TwoCubes().With<MeshView>().With<MeshColor>().Instantiate();
  // The markers are named after vertices: 23 is the last of the first cube, 24 the first of the
  // second.
  EXPECT_EQ(ColorOf(*Scene::Find("23")), kGreen);
  EXPECT_EQ(ColorOf(*Scene::Find("24")), kRed);
  EXPECT_FALSE(cubes.ChildAt(0).IsActive());
  // A quad has 4 vertices, fewer than the 24 of a cube, so here the whole mesh is what sinks.
  const SceneObject& quad = ShapeNode(Shape::Quad).With<MeshColor>().Instantiate();

  // A copy, since the vertices move while time runs. After ten seconds the first cube's have sunk
  // by one unit and the second's have not moved.
  const std::vector<Vec3> before = MeshOf(cubes).Positions();
  RunSeconds(10.1f);
  EXPECT_EQ(MeshOf(cubes).Positions()[23], before[23] - kUp);
  EXPECT_EQ(MeshOf(cubes).Positions()[24], before[24]);
  EXPECT_EQ(MeshOf(quad).LocalBounds().Center(), -kUp);

  cubes.Require<MeshColor>().ModifyMeshColor();
  EXPECT_EQ(MeshOf(cubes).Colors(), std::vector(48, kGreen));
}

TEST_F(VoxelExtras, AQuadIsInspectedAndOutlined) {
  SceneObject& quad = ShapeNode(Shape::Quad).Position({5, 0, 0}).Instantiate();
  quad.Add<CubeUV>().meshFilter = quad.Get<MeshView>();
  RunFrames();
  // The marker stands at the vertex's position within the mesh, without the object's offset of 5.
  EXPECT_EQ(Scene::Find("3")->Position(), MeshOf(quad).Positions()[3]);
  EXPECT_TRUE(WasLogged("顶点(0.5, -0.5, 0.0)") && WasLogged("UV(1.0, 1.0)") && WasLogged("法线(0.0, 0.0, -1.0)"));

  auto& wireframe = quad.Add<MeshWireframe>();
  wireframe.meshFilter = quad.Get<MeshView>();
  wireframe.LineMat = Material::Of(shaders::kLines);
  // Two triangles of three edges, with two points for each edge; the shared diagonal counts twice.
  EXPECT_EQ(wireframe.OnDrawLines(MainCamera().Require<Camera>()).points.size(), 12u);
}

TEST_F(VoxelExtras, TheStarFollowsItsSettingsAndCorrectsThem) {
  auto& core = Place<MeshCore>();
  RunFrames();
  // Held weakly, to see whether the mesh is freed once another replaces it.
  const std::weak_ptr first = core.Object().Require<MeshView>().mesh;
  EXPECT_EQ(first.lock()->VertexCount(), 300);

  core.star = false;
  core.line = 4;
  RunFrames();
  EXPECT_TRUE(first.expired());
  const Mesh& diamond = MeshOf(core.Object());
  EXPECT_THAT(std::span(diamond.Positions()).subspan(48, 3),
              ElementsAre(IsNear(kForward), IsNear(Vec3(2.5f, 2.5f, 0)), IsNear(Vec3(0, 5, 0))));
  // The three points above lie in the plane x + y + 5z = 5, which gives this normal. Signs are
  // dropped, so the side that it faces is not checked.
  EXPECT_THAT(glm::abs(diamond.Normals()[48]), IsNear(glm::normalize(Vec3(1, 1, 5))));

  core.sophisticated = true;
  core.line = 1000;
  core.high = -3;
  core.maxsize = {9, 2, 5, -1, 9};
  RunFrames();
  EXPECT_EQ(core.line, 300);
  EXPECT_EQ(core.high, core.low);
  // No entry may be above its neighbour nearer the middle, or below 0: the first 9 drops to 2, -1
  // rises to 0, and the last 9 follows it down to 0.
  EXPECT_THAT(core.maxsize, ElementsAre(2, 2, 5, 0, 0));
  EXPECT_THAT(MeshOf(core.Object()).Normals()[0], IsNear(kUp));
}

TEST_F(VoxelExtras, TheGridFillsOneLayerOfItsVolume) {
  auto& grid = Place<MeshForvolume>();
  grid.xSize = 2;
  grid.ySize = 1;
  grid.zSize = 3;
  RunFrames();
  const Mesh& mesh = MeshOf(grid.Object());
  // Two cells side by side, with three vertices to a row, so the second row starts at 3.
  std::vector<std::uint32_t> indices{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
  // Room for 36 indices in each of the 2 * 1 * 3 cells. Those past the first layer stay 0, giving
  // triangles without area.
  indices.resize(216);
  EXPECT_EQ(mesh.Indices(), indices);
  // There is a vertex for each corner of the whole volume, 3 * 2 * 4.
  EXPECT_EQ(mesh.VertexCount(), 24);
  EXPECT_EQ(mesh.Positions()[4], Vec3(1, 1, 2));
  EXPECT_EQ(mesh.Uv()[4], Vec2(0.5f, 1));

  const std::weak_ptr replaced = grid.Object().Require<MeshView>().mesh;
  // A negative size must give an empty mesh, and the old one must still be let go.
  grid.ySize = -2;
  RunFrames();
  EXPECT_TRUE(replaced.expired());
  EXPECT_EQ(MeshOf(grid.Object()).VertexCount(), 0);
}

}  // namespace
