// How the camera looks at a model and at a scene.

#include "analytics/sdk_manager_test.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/light.h"
#include "engine/resources/assets.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/scenery/assets_creat_scene.h"
#include "voxel/voxel_manager.h"

using namespace engine;

namespace {

// The painting view is orthographic, so this distance does not change how large the model looks.
constexpr float kPaintingDepth = -50;
constexpr float kFinishedFieldOfView = 60;
constexpr float kFinishedShadowStrength = 0.4f;
constexpr Vec3 kFinishedModelTurn{0, -45, 0};
constexpr float kSceneryFieldOfView = 63;

}  // namespace

void CameraMove::OnCreate() {
  assetsScene = Assets::Load<AssetsCreatScene>(AssetsCreatScene::kPath);
  GameRespons::Btb_Remove.Add(this, &CameraMove::Btn_Remove);
  GameRespons::GameFinish.Add(this, &CameraMove::StartRotate);
  GameRespons::Camera_pos.Add(this, &CameraMove::SetCamera);
  GameRespons::StopRotation.Add(this, &CameraMove::StopRotation);
  GameRespons::PlayBack.Add(this, &CameraMove::CanPlay);
  GameRespons::Return_Create.Add(this, &CameraMove::Return_Menu_Create);
}

void CameraMove::OnFirstFrame() {
  constexpr char kTargetName[] = "Main Camera Target";
  if (!Scene::Find(kTargetName)) SceneObject::Create(kTargetName);
}

void CameraMove::Initdate() {
  for (const table::mapinfoDefine& row : ExcelDataMgr::Instance().Config().mapinfo) {
    // `try_emplace` keeps the first row of a name, so later duplicates and repeated calls change
    // nothing.
    CameraPra.try_emplace(row.ModleNamne, row);
  }
}

void CameraMove::SetCamareColor(int panel) {
  const Color backgrounds[] = {UI_MainColor, UI_GamingColor, PlayingColor};
  // Panels 0 to 2 have a colour; -1 or 3 is only logged, and the background stays as it was.
  if (panel < 0 || panel >= std::ssize(backgrounds)) return Log::Info("界面错误");
  MainCamera->background = backgrounds[panel];
}

void CameraMove::SetCamera(const std::string& model, float progress) {
  // Also sets `isMoveing_Magnifier`, without which AreGesturesAllowed refuses to pan or zoom.
  StopFlights();
  Environment& environment = Environment::Current();
  environment.hasFog = false;
  environment.fogColor = fogcolor1;
  environment.sky = sky;
  light->shadows = Shadows::None;
  light->intensity = light->shadowStrength = 1;

  // A model without a row is framed like the one before.
  if (const auto row = CameraPra.find(model); row != CameraPra.end()) objs = row->second;
  // The opening zoom, against which CenterZoom_Phone judges a tap. SpringBack eases the zoom back
  // between the two limits that follow.
  size = static_cast<float>(objs.Size);
  MaxSize = static_cast<float>(objs.MaxSize);
  MinSize = static_cast<float>(objs.MinSize);
  GameManager::Instance().ReSpeed = objs.Rate;
  GameManager::Instance().FlashSpeed = objs.RfSpeed;

  MainCamera->isOrthographic = true;
  MainCamera->clearMode = ClearMode::Background;
  MainCamera->background = PlayingColor;
  LookAtFace(size);
  // Painting gestures are on, and the orbit is barred until CanRota clears the second flag;
  // CanRota must therefore run after this line.
  CanMove = isWaitiforendig = true;
  isFinishedView_ = false;
  // Only exactly 1 counts as finished: at 0.999 the painting view stays.
  if (progress != 1) return;

  ShowFinishedView();
  CanRota();
  Ref(VoxelManager::Instance().GetRuntimeVoxelTrans())->SetRotation(FromEuler(kFinishedModelTurn));
}

// Sets the camera in world space, so where the rig was left does not matter. A centre at (8, 12,
// 3) puts it at (8, 12, -50). Panning moves `boxs`, not its parent, and so does not shift this
// centre. `boxs_parent` must exist.
void CameraMove::LookAtFace(float orthographicSize) {
  const Vec3 centre = GameManager::Instance().boxs_parent->Position();
  MainCamera->Object().SetPosition({centre.x, centre.y, kPaintingDepth});
  MainCamera->Object().SetRotation(kNoRotation);
  MainCamera->orthographicSize = orthographicSize;
  takenUpFor_ = Gestures::None;
}

void CameraMove::ShowFinishedView() {
  MainCamera->isOrthographic = false;
  MainCamera->fieldOfView = kFinishedFieldOfView;
  MainCamera->clearMode = ClearMode::Sky;
  light->intensity = 1;
  light->shadowStrength = kFinishedShadowStrength;

  // The rig goes to the model itself because Orbit::Turn circles the rig's position. PlaceRig also
  // levels the rig, which is why the tilt count restarts at 0 below.
  PlaceRig(Ref(VoxelManager::Instance().GetRuntimeVoxelTrans())->Position(), {0, 0, objs.ShowZ}, kNoRotation);
  // Nor does a glide or a drag of the view before carry over.
  orbit_.mX = 0;
  orbit_.ax = Vec2(0);
  isDown = false;
  isFinishedView_ = true;
  // HandlePaintingInput tries the painting gestures first, so they must be off for the orbit to
  // get its turn.
  CanMove = false;
}

// The rig comes first: the camera is its child, and turning or moving the rig afterwards would
// carry the camera along. Clearing `takenUpFor_` makes fingers that are still down anchor anew in
// the changed view.
void CameraMove::PlaceRig(Vec3 position, Vec3 cameraOffset, Quat cameraRotation) {
  Object().SetRotation(kNoRotation);
  Object().SetPosition(position);
  MainCamera->Object().SetRotation(cameraRotation);
  MainCamera->Object().SetLocalPosition(cameraOffset);
  takenUpFor_ = Gestures::None;
}

void CameraMove::Btn_Remove() {
  GameManager& game = GameManager::Instance();
  LookAtFace(static_cast<float>(objs.ResetSize));
  // Comes after LookAtFace, since the tint depends on the zoom set there.
  game.ShowCurrentColorforSelect();
  game.boxs->SetPosition(Vec3(0));
  game.Event_sDK->SendEvent("s_location_click", "stage", std::to_string(game.CurrentIndex));
}

void CameraMove::CameraZore(int index) {
  const auto look = assetsScene ? assetsScene->GetCreataScene(index) : std::nullopt;
  // Returns before anything is changed, so an unknown index leaves the present view whole.
  if (!look) return Log::Error("Scene {} has no camera look", index);

  MainCamera->isOrthographic = false;
  MainCamera->fieldOfView = kSceneryFieldOfView;
  MainCamera->clearMode = look->Flag;
  PlaceRig(Vec3(0), look->Pos, FromEuler(look->Rota));

  Environment& environment = Environment::Current();
  environment.sky = look->material;
  environment.hasFog = true;
  environment.fogColor = fogcolor2;
  // Each terrain brings a light of its own.
  light->shadows = Shadows::Hard;
  light->Object().SetActive(false);
}

// Gives back the light that CameraZore switched off. Projection, position and sky stay as they are
// until SetCamera sets them.
void CameraMove::Return_Menu_Create(int /*target*/) {
  light->Object().SetActive(true);
  light->shadows = Shadows::None;
  MainCamera->clearMode = ClearMode::Background;
  Environment::Current().hasFog = false;
}
