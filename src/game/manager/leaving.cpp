// Leaving the open model.

#include <algorithm>
#include <utility>

#include "analytics/sdk_manager_test.h"
#include "engine/input/input.h"
#include "engine/rendering/particle_effect.h"
#include "game/cameras/camera_move.h"
#include "game/destinations.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// How long the loading window stays when there was nothing to save.
constexpr float kLingerSeconds = 0.5f;

// Each is reported once, on leaving a model while so many others are finished.
constexpr struct {
  int otherFinishedModels;
  const char* level;
  bool UserDate::* wasReported;
} kMilestones[] = {
    {9, "10", &UserDate::tagforCustoms_clearance10},
    {14, "15", &UserDate::tagforCustoms_clearance15},
};

}  // namespace

void GameManager::ReturnMenu(int target) {
  effect_gameover->Object().SetActive(false);
  effect_gameover->Stop();
  Input::SetMultiTouchEnabled(false);
  StopWorkOnCells();
  curentState = CurentState::UIState;
  StartTask("Return_Async", Return_Async(target));

  ReportMilestones();
  if (GetuserDate().completcount == 1) GetuserDate().completcount = 2;
}

// These tasks hold cells, which are about to go.
void GameManager::StopWorkOnCells() {
  for (const char* task : {"RefreshScene", "FlashNext", "FlashSceneNUM", "_Boom"}) StopTask(task);
  boom_effect = isBoomPaid_ = isFinishingFill_ = false;
  if (RePlayStage == kReplayRunning) {
    RePlayStage = kNoReplay;
    windows->SetLocked(GameWindow::Time, false);
  }
}

void GameManager::ReportMilestones() {
  // A model that was finished in this sitting is in the record already, and counts from the next return on.
  const auto finished = std::ranges::count_if(
      pros(), [this](const auto& entry) { return entry.second >= 1 && (isComplet || entry.first != CurrentName); });
  for (const auto& milestone : kMilestones) {
    if (finished >= milestone.otherFinishedModels && !std::exchange(GetuserDate().*milestone.wasReported, true)) {
      Event_sDK->LogAchieveLevelEvent(milestone.level);
    }
  }
}

Task GameManager::Return_Async(int target) {
  windows->Show(GameWindow::Loading);
  co_await NextFrame();

  const bool saved = SaveMapInfo();
  isPlayTimeRunning_ = false;
  co_await (saved ? NextFrame() : Seconds(kLingerSeconds));

  TearDownModel();
  co_await NextFrame();

  windows->Hide(GameWindow::Loading);
  if (target == kToMenu) co_return ShowMenu();
  cameraMove->SetCamareColor(CameraMove::kMenuBackground);
  InitScene(SceneOf(CurrentName), "1");
}

void GameManager::TearDownModel() {
  CurrentCount = 0;
  CurrentNumber = "0";
  infos->clear();
  SceneBoxs = {};
  ClearUnpainted();
  boxdir.clear();
  SceneBoxsDir.clear();
  cells_.clear();
  for (SceneObject* object : {InsFinish_Amin, boxs_parent, plan}) {
    if (object) object->Destroy();
  }
  CancelAllCalls();
}
