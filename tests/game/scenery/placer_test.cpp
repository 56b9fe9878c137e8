/*
 * Checks what the placer puts into a scene and what remains of it afterwards. Models are shown,
 * selected, changed, saved and restored through the placer and the game's static calls, and the
 * results are read from the scene objects themselves. A scene's objects die when it is left, so
 * tests that look across a change of scene hold a Ref or a copy, or look the objects up anew.
 */
#include "data/tables/excel_data_mgr.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/light.h"
#include "engine/rendering/mesh_view.h"
#include "engine/scene/scene.h"
#include "game/scenery/scenery_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST_F(SceneryTest, EveryModelWaitsUnmeshedInAPlaceThatTheFirstViewShows) {
  // What the window leaves free.
  constexpr Rect kClear{{60, 400}, {1020, 1670}};
  for (const auto& [scene, models] : ExcelDataMgr::Instance().ModelToSceneName) {
    if (scene.empty()) continue;
    // The fixture already stands in a scene, so leaving comes first in every round, the first
    // included.
    LeaveScene();
    Enter(scene);
    EXPECT_TRUE(Light::Shining()->Object().IsWithin(Terrain())) << scene;
    for (const std::string& name : models) {
      const SceneObject& model = Terrain().ChildAt(0).Child(name);
      // Has to be checked before the next line, which gives the model its mesh.
      EXPECT_EQ(model.Get<MeshView>(), nullptr) << name;
      Placer().GetAllModels_Show({name});
      EXPECT_TRUE(model.Require<MeshView>().mesh->IsDrawable()) << name;
      EXPECT_TRUE(kClear.Contains(Camera::Main()->WorldToScreen(model.Position()))) << name;
    }
  }
}

TEST_F(SceneryTest, LeavingInMidFlightTakesTheSceneAndItsLookAway) {
  // A Ref turns false once its object is gone; a plain reference could not be asked after the
  // scene has been left.
  const Ref<SceneObject> terrain = Terrain();
  Manager().GetModel("bus");
  // No time passes after GetModel, so the camera's flight to the bus is still under way.
  LeaveScene();
  EXPECT_FALSE(terrain);
  EXPECT_FALSE(Environment::Current().hasFog);
  EXPECT_TRUE(Camera::Main()->isOrthographic);
  EXPECT_EQ(Light::Shining()->shadows, Shadows::None);
}

TEST_F(SceneryTest, AGuideThatIsStillDueComesBackWithItsHand) {
  Manager().GetuserDate().completcount = 1;
  for (int visit = 0; visit < 2; ++visit) {
    // The first round ends the visit that SetUp made before the count was set, the second ends the
    // first round's own.
    Manager().windows->Hide(GameWindow::CreateScenery);
    GameRespons::DeleCurrentTrans();
    Enter("Dream Town");
    const SceneObject* item = Scene::Find("cottage");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Child("hand").IsActiveInScene());
  }
}

TEST_F(SceneryTest, TheConsoleChangesTheSelectedModelAndItsPlacementIsRestored) {
  Placer().GetModel("first");
  const Ref<SceneObject> first = Placer().CurrentModel;
  Placer().GetModel("second");
  const Ref<SceneObject> second = Placer().CurrentModel;
  EXPECT_EQ(second->Require<MeshView>().material->queue, 2101);

  // Selecting one model shows its box, the first child, and must hide that of the model selected
  // before.
  GameRespons::ShowBoxs(*first);
  EXPECT_TRUE(first->ChildAt(0).IsActive());
  EXPECT_FALSE(second->ChildAt(0).IsActive());
  EXPECT_THAT(Manager().GetUsesingName(), ElementsAre("first"));

  GameRespons::RotaModel();
  // One turn and these three steps have to come back after saving as a yaw of 45 degrees and a
  // scale of 1.5.
  for (const int state : {1, 1, 0}) GameRespons::ScaleModel(state);
  GameRespons::ShowBoxs(*second);
  EXPECT_EQ(GameRespons::DeleCurrentModel(), "second");
  EXPECT_EQ(GameRespons::DeleCurrentModel(), "");
  Manager().SaveScene();
  // Copied, since the scene is left before the placements are used again.
  const SquareColumn::Placements saved = Manager().GetCreateModel().models;
  ASSERT_THAT(saved, ElementsAre(testing::Key("first")));

  LeaveScene();
  Enter("Dream Town");
  Placer().GetAllModels(saved);
  const SceneObject& restored = Terrain().ChildAt(Terrain().ChildCount() - 1).ChildAt(0).Child("first");
  EXPECT_THAT(restored.LocalScale(), IsNear(Vec3(1.5f)));
  EXPECT_THAT(ToEuler(restored.Rotation()), IsNear(Vec3(0, 45, 0)));
  EXPECT_FALSE(restored.ChildAt(0).IsActive());
}

TEST_F(SceneryTest, AWireBoxRunsAlongTheEdgesOfItsSelectionBox) {
  const Vec3 size(2, 4, 6), centre(1, 2, 3);
  Placer().CreatColunm(size, centre, "box");
  EXPECT_EQ(Placer().Select_Modle->Require<MeshView>().WorldBounds(), Bounds::Around(centre, size));
  ASSERT_EQ(Placer().go->ChildCount(), 12);
  for (const SceneObject& bar : Placer().go->Children()) {
    // The box reaches from (0, 0, 0) to (2, 4, 6), so every corner is (1, 2, 3) from the centre
    // once signs are dropped. Both ends of a bar, half its local length along z, must be such
    // corners.
    for (const float end : {-0.5f, 0.5f}) EXPECT_THAT(glm::abs(bar.ToWorld({0, 0, end}) - centre), IsNear(size / 2.0f));
  }
}

}  // namespace
