// Entering a decorated scene and setting models into it.

#include <algorithm>
#include <utility>

#include "analytics/events/dic_enmy.h"
#include "analytics/events/kelo_event.h"
#include "analytics/sdk_manager_test.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "game/cameras/camera_move.h"
#include "game/cameras/camera_move_create_scenery.h"
#include "game/game_manager.h"
#include "game/manager/scene_counters.h"
#include "game/manager/shortcuts.h"
#include "game/scenery/square_column.h"

using namespace engine;

namespace {

constexpr float kEntrySeconds = 0.3f;

}  // namespace

void GameManager::InitScene(const std::string& name, const std::string& from) {
  StartTask("InitScene_", InitScene_(name, from));
}

// The names are taken by value because the task outlives InitScene, whose references may be gone
// after the first wait.
Task GameManager::InitScene_(std::string name, std::string from) {
  Input::SetMultiTouchEnabled(true);
  windows->Show(GameWindow::Loading);
  co_await Seconds(kEntrySeconds);

  // The order matters from here on: the record must be loaded before GetUsesingName is asked, and
  // GetTerrain must have set the terrain before GetAllModels_Show looks for places on it.
  CurrentModel = name;
  dateManager->LoadCreatModel(name);
  GetTerrain(name);
  ListSceneModels(name);
  squareColumn->GetAllModels_Show(GetUsesingName());
  GameRespons::Onint_Create_Move();

  creattime = Clock::Now();
  pos = from;
  ++GetCreateModel().Times;
  windows->Hide(GameWindow::Loading);
  windows->Show(GameWindow::CreateScenery, name);
  KeloEvent::Game_Scene_Start(name);
}

void GameManager::GetTerrain(const std::string& name) {
  // A scene missing from SceneIndex gives the default value, so the camera is set as for number
  // zero.
  cameraMove->CameraZore(ValueOrDefault(ExcelDataMgr::Instance().SceneIndex, name));
  createScenery->boxs = squareColumn->GetTerrain(name);
}

void GameManager::ListSceneModels(const std::string& name) {
  const auto& scenes = ExcelDataMgr::Instance().Config().sceneinfo;
  const auto row = std::ranges::find(scenes, name, &table::sceneinfoDefine::SceneName);
  // An unknown scene leaves SceneModels as the previous scene filled it.
  if (row == scenes.end()) return;

  SceneModels.clear();
  for (std::string& model : Split(row->ModelName, ',')) {
    // A repeated name is only reported, not dropped: "a,b,a" logs once and still gives three
    // entries. The count has to come before the move, which takes the name away.
    if (std::ranges::count(SceneModels, model) > 0) Log::Error("有重复的场景模型名字");
    SceneModels.push_back(std::move(model));
  }
}

void GameManager::GetModel(const std::string& name) {
  const ExcelDataMgr& tables = ExcelDataMgr::Instance();
  Log::Info("click_creat_model_modelname_{}_times_{}_postion_{}_index_{}", ValueOrDefault(tables.nametoindex, name),
            GetCreateModel().Times, pos, ValueOrDefault(tables.index, name));

  // The total goes up before the model is shown, because the drop that GetModelShow prepares
  // compares that total with the placement at which a rating is asked for.
  UserDate& player = GetuserDate();
  AppFlyerEvent::ALL_Deploy(std::to_string(++player.ALL_Deploy));
  squareColumn->GetModelShow(name);
  if (const SceneCounters* counters = CountersOf(SceneOf(name))) {
    // The table entry holds a pointer to a member of UserDate, so one line raises the right
    // counter for each scene. A model whose scene has no entry counts towards the total alone.
    counters->onDeployed(std::to_string(++(player.*counters->deployed)));
    counters->onModelDeployed(name);
  }
}

// With the player's record, which counts the placements: kept apart, a kill would keep a model placed and not counted.
void GameManager::SaveScene() {
  squareColumn->SaveAllModels(GetCreateModel().models);
  dateManager->SaveCreatModel(CurrentModel);
  dateManager->SetUserDate();
}

void GameManager::SenEvent_Return() {
  if (curentGameScene != GameScene::CreatScene) return;
  // Reading the start time also restarts it, so a second return without a new entry measures from
  // the first. Fractions are cut off below: 12.9 seconds are sent as "12".
  const double seconds = Clock::Now() - std::exchange(creattime, Clock::Now());
  Event_sDK->SendEvent("create_return", DicEnmy::Fill({{"time", std::to_string(static_cast<int>(seconds))}}));
}

void GameManager::GetSceneProgress(const std::string& sceneName, int& current, int& total) {
  current = total = 0;
  const std::vector<std::string> models = ValueOrDefault(ExcelDataMgr::Instance().ModelToSceneName, sceneName);
  if (models.empty()) return;

  // GetUsesingName takes no scene, so the record of the scene asked about has to be loaded first.
  // With the models a, b and c, of which a and c are in use, the result is 2 of 3.
  dateManager->LoadCreatModel(sceneName);
  total = static_cast<int>(models.size());
  for (const std::string& model : models) current += static_cast<int>(std::ranges::count(GetUsesingName(), model));
}
