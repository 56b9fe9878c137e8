// Opening a model: its files, its meshes and the quads that catch the player's touches.

#include <algorithm>

#include "analytics/events/dic_enmy.h"
#include "analytics/events/kelo_event.h"
#include "analytics/sdk_manager_test.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/world_text.h"
#include "game/game_manager.h"
#include "game/manager/cell_check.h"
#include "game/manager/shortcuts.h"
#include "game/require_template.h"

using namespace engine;

namespace {

// The lowest cells are centred on height 0.
constexpr Vec3 kGroundPosition{0, -0.5f, 0};

SceneBox MakeCell(const VoxelInfo& record, int layer, SceneObject& quad) {
  const Vec3 position{record.x, record.y, record.z};
  quad.SetPosition(position);
  MeshView& view = quad.Require<MeshView>();
  view.SetEnabled(false);

  const Color8 colour{record.r, record.g, record.b};
  // The colour goes in twice, as bytes and as fractions of 1, so a byte of 51 is also 0.2.
  return SceneBox(std::to_string(record.Index), colour, position, quad, quad.GetBelow<WorldText>(), layer,
                  record.ISdyeing == 1, record.id, quad.Require<BoxCollider>(), view,
                  Vec3(record.r, record.g, record.b) / 255.0f);
}

// The box starts from the first view, so that a default box adds nothing of its own. With no views
// the default box is the result.
Bounds BoundsOfViews(SceneObject& root) {
  const std::vector<MeshView*> views = root.GetAllBelow<MeshView>();
  Bounds bounds = views.empty() ? Bounds() : views.front()->WorldBounds();
  for (const MeshView* view : views) bounds.Enclose(view->WorldBounds());
  return bounds;
}

}  // namespace

// Multi-touch is for the open model only. Load turns it off again when the model is refused, and
// ReturnMenu does so on leaving.
void GameManager::InitMap(const std::string& name) {
  Input::SetMultiTouchEnabled(true);
  StartTask("Load", Load(name));
  InitPro();
}

// Reads the files behind the loading window but builds nothing and leaves the window up.
void GameManager::Load_Z(const std::string& name) {
  CountOpening();
  StartTask("Load_Z", LoadFiles(name));
}

// The name is taken by value because the task runs on over several frames, when the caller's
// string may be gone.
Task GameManager::Load(std::string name) {
  CountOpening();
  Startime = Clock::Now();
  KeloEvent::Game_Start(name);
  co_await NextFrame();

  co_await LoadFiles(name);
  if (BuildLoadedModel(name)) {
    co_await NextFrame();
    ShowOpenedModel(name);
  } else {
    Input::SetMultiTouchEnabled(false);
    windows->Hide(GameWindow::Loading);
    ShowMenu();
    // Set here as in ShowOpenedModel, so the flag becomes true however the opening ends.
    Loading = true;
  }
}

void GameManager::CountOpening() {
  ++GetuserDate().Gametimes;
  windows->Show(GameWindow::Loading);
}

Task GameManager::LoadFiles(std::string name) {
  dateManager->Load(name);
  // At least one frame passes before LoadOver is read. Whether the load failed is left for
  // BuildLoadedModel to ask.
  do {
    co_await NextFrame();
  } while (!dateManager->LoadOver);
}

// Gives false, having said why and built nothing, for a model that could not be played.
bool GameManager::BuildLoadedModel(const std::string& name) {
  if (dateManager->LoadFailed) return false;
  const auto refuse = [&](std::string_view reason) {
    Log::Report("The model \"{}\" cannot be opened: {}", name, reason);
    return false;
  };
  if (const auto reason = WhyUnpaintable(*dateManager->voxelInfos, kPaletteSize)) return refuse(*reason);

  // The cap makes the exact comparison below work: a stored 1.2 becomes 1 and counts as complete,
  // while 0.98 does not.
  pro = std::min(ValueOrDefault(pros(), name), 1.0f);
  isComplet = pro == 1;
  GameRespons::LoadModle(name, isComplet ? VoxelManager::kFinishedLevel : 0);
  if (!Voxels().GetRuntimeVoxelTrans()) return refuse("its voxels are missing or malformed");

  if (!IsGuid() && !SceneOf(name).empty()) {
    windows->Show(GameWindow::Guide);
    CloseGuilde(-1);
  }
  // Taken over only after the last refusal, so a refused model does not replace infos.
  infos = dateManager->voxelInfos;
  // Stored values may not fit the model. Index_Hight counts from 0 and BoxHight from 1: with three
  // layers, a stored Level of 7 becomes 2 and a height of 0 becomes 1.
  Index_Hight = std::clamp(dateManager->gameDate.Level, 0, LayerCount() - 1);
  BoxHight = std::clamp(dateManager->gameDate.GetBoxHight(), 1, LayerCount());
  BuildModel(pro);
  GameRespons::Camera_pos(name, pro);
  return true;
}

// The order matters. The bounds need the cells in place, and the parent must stand at their centre
// before boxs is attached. Keep::World then leaves the cells where they are, with the parent's
// origin in the middle of the model.
bool GameManager::BuildModel(float progress) {
  boxs = SceneObject::Create("boxs");
  boxs_parent = SceneObject::Create("boxs_parent");
  BuildCells();

  bounds = BoundsOfViews(*boxs);
  boxs_parent->SetPosition(bounds.Center());
  boxs->SetParent(boxs_parent, Keep::World);
  for (SceneObject& quad : boxs->Children()) quad.SetActive(false);

  plan = RequireTemplate("box/Plane")->Instantiate();
  plan->SetPosition(kGroundPosition);
  plan->SetActive(progress >= 1);

  GameRespons::GetCenterPoint(boxs_parent->Position(), *boxs_parent, *boxs);
  return true;
}

void GameManager::BuildCells() {
  const std::shared_ptr<Template> quad = RequireTemplate("box/Quad");
  size_t count = 0;
  for (const auto& [key, records] : *infos) count += records.size();
  // No more than this, or the pointers into it would move.
  cells_.reserve(count);
  for (const auto& [key, records] : *infos) {
    // WhyUnpaintable has found every number from "0" to the size less one among the keys, so each
    // key parses and the fallback to layer 0 is not reached.
    const int layer = ParseNumber<int>(key).value_or(0);
    for (const VoxelInfo& record : records) {
      SceneBoxsDir[layer].push_back(&cells_.emplace_back(MakeCell(record, layer, quad->Instantiate(boxs))));
    }
  }
}

void GameManager::ShowOpenedModel(const std::string& name) {
  windows->Hide(GameWindow::Loading);
  windows->Show(GameWindow::Game);
  InitPRO(pro);
  // A finished model is recoloured and goes straight to its end state; any other resumes at the
  // layer that BuildLoadedModel chose.
  if (isComplet) {
    GameRespons::ReColors({});
    curentState = CurentState::GamOverState;
  } else {
    StartTask("RefreshScene", RefreshScene(Index_Hight));
  }
  GameRespons::InitPro();

  // Set only once the model is open, so a refused one leaves the earlier name in place.
  CurrentName = name;
  CurrentIndex = ValueOrDefault(ExcelDataMgr::Instance().nametoindex, name);
  dateTimeGaming = Clock::Now();
  isPlayTimeRunning_ = true;
  ResumePaintOrder();
  Event_sDK->SendEvent("s_game_start", DicEnmy::Fill({{"stage", CurrentIndex}, {"position", UIStage}}));

  curentGameScene = GameScene::ColouringScene;
  Loading = true;
  GameRespons::ChanggeUILaout();
}

// Only sends the event and leaves the window alone. BuildLoadedModel calls it with -1 right after
// showing the guide.
void GameManager::CloseGuilde(int status) { Event_sDK->SendEvent("s_novice_guide", "status", std::to_string(status)); }
