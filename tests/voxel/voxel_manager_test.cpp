/*
 * Runs the voxel manager through its whole life: loading a model, painting and tinting its cells,
 * switching between the flat face and the full model, and leaving. Models are written as resource
 * files, and most steps are raised as game events. Opening a model takes two events, the load and
 * then the centring. Edits go into the mesh data at once, and a submit then raises the revision of
 * the changed channels, so the tests compare revisions as well as contents.
 */
#include "voxel/voxel_manager.h"

#include <algorithm>

#include "common/game_respons.h"
#include "engine/physics/box_collider.h"
#include "support/engine_test.h"
#include "voxel/model/voxel_controller.h"
#include "voxel/voxel_resources.h"
#include "voxel_test.h"

using namespace engine;
using namespace VoxelEngine2;
using testing::Each;

namespace {

// 100 x 20 green cells: the face's first sub-mesh ends with row 14.
std::string Wall() {
  std::vector<FileVoxel> voxels;
  for (std::uint8_t x = 0; x < 100; ++x) {
    // The height is the file's third coordinate. The face holds 1,500 cells in its first sub-mesh,
    // so (x, 15) is quad x of the second one.
    for (std::uint8_t up = 0; up < 20; ++up) voxels.push_back({x, 0, up, 2});
  }
  return ModelFile({100, 1, 20}, voxels);
}

class VoxelManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    resources.Write("Voxels/wall.bytes", Wall());
    resources.Write("Voxels/pair.bytes", ModelFile({10, 6, 4}, {{0, 0, 0, 1}, {3, 5, 2, 3}}));
    // The file breaks off before its end, so reading it fails.
    resources.Write("Voxels/cut.bytes", Wall().substr(0, 8100));
    // There are colours here but no size, so no grid comes of it.
    resources.Write("Voxels/sizeless.bytes", VoxFile(ColorsChunk({})));
    EngineTest::SetUp();
    RegisterVoxelResources();
    voxels = VoxelManager::Instance();
    boxs = SceneObject::Create("boxs");
    // The manager must exist before the start event is raised, and the start before a model is
    // opened.
    GameRespons::Game_Start();
  }

  void Open(const std::string& model, int level = 0) {
    GameRespons::LoadModle(model, level);
    GameRespons::GetCenterPoint(Vec3(0), *boxs, *boxs);
  }

  SceneObject& Face(int subMesh = 0) const { return boxs->Child("RunTimePaintingFaceVoxel").ChildAt(subMesh); }
  SceneObject& Model() const { return boxs->Child("RunTimeVoxel/0"); }
  float NumberAlpha() const { return Face().Require<MeshView>().material->GetFloat("_NumberAlpha"); }

  template <class Value>
  static std::vector<Value> Quad(const std::vector<Value>& channel, int quad) {
    return {channel.begin() + quad * 4, channel.begin() + quad * 4 + 4};
  }

  Ref<VoxelManager> voxels;
  Ref<SceneObject> boxs;
};

TEST_F(VoxelManagerTest, CentresEachCellOnItsAddressAndPivotsTheModelAtItsMiddle) {
  boxs->SetPosition({100, 0, 0});
  Open("pair");

  // In the grid the model is 10 x 4 x 6. Half of that, less half a cell across and up, is (4.5,
  // 1.5, 3), and the parent adds 100.
  EXPECT_THAT(voxels->GetRuntimeVoxelTrans()->Position(), IsNear(Vec3(104.5f, 1.5f, 3)));
  // The cells (0, 0, 0) and (3, 2, 5) reach from -0.5 to 3.5 across and from -0.5 to 2.5 up. Depth
  // is not shifted by half a cell, so it runs from 0 to 6.
  EXPECT_THAT(Model().Require<MeshView>().WorldBounds(), BoundsNear(Bounds{{99.5f, -0.5f, 0}, {103.5f, 2.5f, 6}}));
  EXPECT_EQ(Face().Require<MeshView>().WorldBounds(), (Bounds{{99.5f, -0.5f, 0}, {103.5f, 2.5f, 0}}));
  // The mesher starts each cell with its left face.
  EXPECT_THAT(Quad(MeshOf(Model()).Normals(), 0), Each(-kRight));
  EXPECT_FALSE(Model().Require<BoxCollider>().IsEnabled());
}

// The quads of a mesh that BuildFace laid out, as the heights of their lowest and highest corners.
struct Patch {
  float low, high;
};
std::vector<Patch> PatchesOf(const Mesh& mesh) {
  std::vector<Patch> quads;
  for (size_t first = 0; first < mesh.Positions().size(); first += 4) {
    const Vec3* corners = &mesh.Positions()[first];
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    quads.push_back({low, high});
  }
  return quads;
}

TEST_F(VoxelManagerTest, TheFullModelIsDrawnFromItsShapeAndFromItsFacesWhileItPales) {
  Open("wall");
  const MeshView& model = Model().Require<MeshView>();
  const Material* overAtlas = model.material.get();
  // Its front, back, top, bottom and ends are one quad each, where the faces are 4,240.
  EXPECT_EQ(PatchesOf(*model.mesh).size(), 6u);
  EXPECT_FALSE(model.shadowMesh);

  VoxelController::Instance().SetTransparentAlpha(0.5f);
  const std::vector<Patch> faces = PatchesOf(*model.mesh);
  // 2,000 cells at the front and back each, 100 at the top and bottom each, and 20 at either end.
  EXPECT_EQ(faces.size(), 4240u);
  // No quad is taller than one cell, so these are the single faces and not merged quads.
  EXPECT_TRUE(std::ranges::all_of(faces, [](const Patch& face) { return face.high - face.low <= 1; }));
  EXPECT_NE(model.material.get(), overAtlas);
  EXPECT_EQ(model.material->GetFloat("_Alpha"), 0.5f);
  // The shadow needs no colours, so it keeps the six merged quads while the model is drawn from
  // its faces.
  EXPECT_EQ(PatchesOf(*model.shadowMesh).size(), 6u);

  // A model that is built while the model pales is drawn from its faces at once; an opaque one from its shape again.
  const auto reopened = [&] {
    Open("wall");
    // Opening builds a new model, so the mesh is looked up again through the manager.
    return PatchesOf(MeshOf(voxels->GetRuntimeVoxelTrans()->Child("0"))).size();
  };
  EXPECT_EQ(reopened(), faces.size());
  // The opacity belongs to the controller and outlasts a model, so it has to be set back by hand.
  VoxelController::Instance().SetTransparentAlpha(1);
  EXPECT_EQ(reopened(), 6u);
}

TEST_F(VoxelManagerTest, ChangesReachTheMeshAndItsSubmitTellsTheDevice) {
  Open("wall");
  const Mesh& upper = MeshOf(Face(1));
  const auto revisions = [&] {
    return std::pair(upper.RevisionOf(Mesh::Channel::Colors), upper.RevisionOf(Mesh::Channel::Uv2));
  };
  // The depth of the address and the alpha of the tint are both ignored: quad 7 is expected to be
  // plain blue.
  voxels->ChangeBlockColor(Vec3i(7, 15, 9), kBlue.WithAlpha(0.3f));
  voxels->ShowBlock({2, 15, 0}, true);
  // A draw here would take the mesh as it is: what comes after must count as another change.
  const auto drawn = revisions();
  voxels->ChangeBlockColor(Vec3(2, 15, 0), kBlue);
  // The fractions are cut off, which makes this cell (2, 15).
  voxels->PaintedBlock(Vec3(2.9f, 15.9f, 3));
  voxels->ShowBlock({3, 15, 0}, true);

  voxels->SubmitPaintedChunkColors();
  EXPECT_NE(revisions().first, drawn.first);
  // Painting brings back the model's green over the blue tint, and an alpha of 0 marks the cell as
  // painted.
  EXPECT_THAT(Quad(upper.Colors(), 2), Each(kGreen.WithAlpha(0)));
  EXPECT_THAT(Quad(upper.Colors(), 3), Each(kGreen));
  EXPECT_THAT(Quad(upper.Colors(), 7), Each(kBlue));

  voxels->SubmitPaintedChunkBlockAlpha();
  EXPECT_NE(revisions().second, drawn.second);
  EXPECT_THAT(Quad(upper.Uv2(), 2), Each(Vec2(1, 0)));
  EXPECT_THAT(Quad(upper.Uv2(), 3), Each(Vec2(1, 0)));

  voxels->ChangeBlockColor(Vec3(2, 15, 0), kWhite);
  voxels->SubmitPaintedChunkColors();
  EXPECT_THAT(Quad(upper.Colors(), 2), Each(kWhite.WithAlpha(0))) << "a tint must not unpaint the cell";
}

TEST_F(VoxelManagerTest, LeavesUnchangedSubMeshesAlone) {
  Open("wall");
  const Mesh& lower = MeshOf(Face(0));
  voxels->PaintedBlock(Vec3i(0, 0, 0));
  // This submit clears the lower sub-mesh's own change, so the revisions read next must stay as
  // they are.
  voxels->SubmitPaintedChunkColors();
  const auto revisions = [&] {
    return std::pair(lower.RevisionOf(Mesh::Channel::Colors), lower.RevisionOf(Mesh::Channel::Uv));
  };
  const auto before = revisions();

  const SceneBox cell("9", {}, {1, 15, 4}, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, {});
  voxels->CaculatePaintedNumber(std::array{&cell});
  // Only the first address is a cell, and it lies in the upper sub-mesh. In a face 100 wide, (-1,
  // 1) and (100, 0) would have the flat indices 99 and 100, which belong to cells of the lower
  // one; (0, 20) is above the top row.
  for (const Vec3i at : {Vec3i(1, 15, 0), Vec3i(-1, 1, 0), Vec3i(100, 0, 0), Vec3i(0, 20, 0)}) voxels->PaintedBlock(at);
  voxels->SubmitPaintedChunkColors();

  // The number 9 is in column 1 of row 1 of the 8 by 8 numbers.
  EXPECT_EQ(Quad(MeshOf(Face(1)).Uv(), 1)[0], Vec2(0.125f));
  EXPECT_EQ(revisions(), before);
}

TEST_F(VoxelManagerTest, ATintByPlaceIsTheTintByAddress) {
  Open("wall");
  voxels->PaintedBlock(Vec3i(3, 15, 0));
  voxels->SubmitPaintedChunkColors();
  const Mesh &lower = MeshOf(Face(0)), &upper = MeshOf(Face(1));
  const auto revisions = [&] {
    return std::pair(lower.RevisionOf(Mesh::Channel::Colors), upper.RevisionOf(Mesh::Channel::Colors));
  };
  const auto before = revisions();

  VoxelManager::Tinting tinting;
  // To and fro between the sub-meshes, over a painted cell and an address without a cell.
  for (const Vec3 at : {Vec3(5, 0, 0), Vec3(3, 15, 0), Vec3(6.5f, 0, 2), Vec3(4, 16, 0), Vec3(100, 0, 0)}) {
    // One Tinting serves all these places, so it has to follow each change of sub-mesh. The alpha
    // of 0.5 must not reach the mesh.
    tinting.Tint(voxels->PlaceOf(at), kBlue.WithAlpha(0.5f));
  }
  voxels->SubmitPaintedChunkColors();
  const auto after = revisions();
  EXPECT_NE(after.first, before.first);
  EXPECT_NE(after.second, before.second);
  std::vector<Color> expectedLower(lower.VertexCount(), kGreen), expectedUpper(upper.VertexCount(), kGreen);
  for (const int quad : {5, 6}) std::fill_n(expectedLower.begin() + quad * 4, 4, kBlue);
  std::fill_n(expectedUpper.begin() + 3 * 4, 4, kBlue.WithAlpha(0));  // Still painted.
  // Row 16 is the second row of the upper sub-mesh, so (4, 16) is quad 104.
  std::fill_n(expectedUpper.begin() + 104 * 4, 4, kBlue);
  EXPECT_EQ(lower.Colors(), expectedLower);
  EXPECT_EQ(upper.Colors(), expectedUpper);

  // The face of the next model is smaller: a place kept from this one must not reach past its end.
  const VoxelManager::BlockPlace kept = voxels->PlaceOf(Vec3(99, 14, 0));
  Open("pair");
  const std::vector<Color> pair = MeshOf(Face()).Colors();
  VoxelManager::Tinting().Tint(kept, kRed);
  EXPECT_EQ(MeshOf(Face()).Colors(), pair);
}

TEST_F(VoxelManagerTest, ShowsEitherTheFaceOrTheFullModel) {
  // 255 is the highest level at which a model still opens as its face.
  Open("pair", 255);
  EXPECT_FALSE(Model().IsActiveInScene());
  // The steps run in order, each from the state the one before it left. SceneFlash(256) still
  // shows the face, although loading at level 256 shows the model.
  const std::pair<Action, bool> steps[] = {
      {[] { GameRespons::GameFinish_ForMesh(); }, true},  {[] { GameRespons::Replay(); }, true},
      {[] { GameRespons::Animation_StarPlay(); }, false}, {[] { GameRespons::Animation_ColoringOver(0); }, true},
      {[] { GameRespons::SceneFlash(256); }, false},      {[] { GameRespons::SceneFlash(257); }, true},
  };
  for (const auto& [raise, showsModel] : steps) {
    raise();
    EXPECT_EQ(Model().IsActiveInScene(), showsModel);
    EXPECT_EQ(Face().IsActiveInScene(), !showsModel);
  }
}

TEST_F(VoxelManagerTest, AFinishedModelOpensInThreeDWithoutNumbers) {
  Open("pair", 256);
  EXPECT_TRUE(Model().IsActiveInScene());
  EXPECT_EQ(NumberAlpha(), 0);
  GameRespons::OnNumberAlpha(1.5f);
  // Opacities above 1 are clamped.
  EXPECT_EQ(NumberAlpha(), 1);
}

TEST_F(VoxelManagerTest, LeavingFreesTheMeshes) {
  Open("pair");
  // Weak pointers observe the meshes without keeping them alive.
  const std::weak_ptr model = Model().Require<MeshView>().mesh;
  const std::weak_ptr face = Face().Require<MeshView>().mesh;
  GameRespons::Btn_Return(1);
  EXPECT_FALSE(voxels->GetRuntimeVoxelTrans());

  // With no model open, painting and submitting must do nothing.
  voxels->PaintedBlock(Vec3i(0, 0, 0));
  voxels->SubmitPaintedChunkColors();
  RunFrames(2);  // A destroyed object keeps its memory through the next frame.
  EXPECT_TRUE(model.expired() && face.expired());
}

TEST_F(VoxelManagerTest, AModelThatCannotBeReadBuildsNothing) {
  GameRespons::Game_Start();  // A second start must do no harm.
  for (const char* name : {"unknown", "", "cut", "sizeless"}) {
    // A good model is loaded first each time, so a failed load must also clear away what was
    // there.
    ASSERT_TRUE(voxels->LoadModle("pair", 0));
    EXPECT_FALSE(voxels->LoadModle(name, 0)) << name;
    EXPECT_FALSE(voxels->GetRuntimeVoxelTrans()) << name;
    // Destroyed objects are removed as the frames run, so the views are counted only afterwards.
    RunFrames();
    EXPECT_TRUE(MeshView::Live().empty()) << name;
  }
  EXPECT_TRUE(WasLogged("voxelBytes read null"));
}

}  // namespace
