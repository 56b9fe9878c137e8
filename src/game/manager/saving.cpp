// What is stored of the open model, and when.

#include <utility>

#include "analytics/events/dic_enmy.h"
#include "analytics/sdk_manager_test.h"
#include "data/saves/record_store.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

constexpr char kPlayTimeKey[] = "usetime";

}  // namespace

bool GameManager::SaveMapInfo() {
  GetUsetime();
  if (!dateManager) return false;
  const bool hasProgress = !isComplet && !SceneBoxs.empty();
  if (hasProgress) PayForBoomAtWork();
  SaveCurrency();
  if (!hasProgress || isFinishingFill_) return false;
  SaveProgress();
  return true;
}

void GameManager::SaveProgress() {
  InitPRO(0);
  ReportProgress(GetPro());
  StoreProgress();
}

// The model's record and the player's, as the counts stand, with the brush steps that its cells have cost: kept apart,
// a kill would give back the steps and keep the cells.
void GameManager::StoreProgress() {
  GameDate& progress = dateManager->gameDate;
  for (const SceneBox* cell : SceneBoxs) progress.SceneMap[std::to_string(cell->id)] = cell->IsColouring;
  progress.userPoints[std::to_string(Index_Hight)] = ids;
  progress.Level = Index_Hight;
  dateManager->voxelInfos = infos;
  dateManager->SaveGameDate();

  UserDate& player = GetuserDate();
  player.pro = GetPro();
  player.LastGMap = CurrentName;
  player.curentState = curentState;
  dateManager->SetLevel();
  SaveSteps();
}

// The cells that a prop has painted go into the store in the same commit as the props in stock, so that a kill gives
// back both the cells and the spent prop, or neither. Cells that complete the model are left to the finish, which
// keeps them and counts the model finished: kept before it, a kill would open the model finished with none of that.
void GameManager::KeepPaintedWithProps() {
  if (!dateManager || isComplet || SceneBoxs.empty()) return;
  if (colorend >= totallcolor && curentState != CurentState::GamOverState) return;
  InitPRO(0);
  StoreProgress();
  SaveCurrency();
}

// A fill that finishes the model is paid for by the finish, which keeps its cells: until then the store holds the
// bucket in stock, so that a kill gives back the bucket with the model as it was before the fill.
void GameManager::SaveCurrency() {
  int& buckets = Stock(Prop::Bucket);
  buckets += isFinishingFill_;
  dateManager->SetCurrencyDate();
  buckets -= isFinishingFill_;
}

void GameManager::ReportProgress(float percentage) {
  const double seconds = Clock::Now() - std::exchange(dateTimeGaming, Clock::Now());
  DicEnmy::Fill({{"time", std::to_string(static_cast<int>(seconds))},
                 {"percentage", percentage},
                 {"stage", CurrentIndex},
                 {"cellnum", colorend},
                 {"cellsum", totallcolor}});
  if (percentage == 1) {
    DicEnmy::Eventdic.Add("status", std::to_string(RePlayStage));
    DicEnmy::Eventdic.Add("name", CurrentName);
  }
  Event_sDK->SendEvent("s_home_model_return", DicEnmy::Eventdic);
}

void GameManager::Getusetime() {
  if (auto stored = LoadRecord<decltype(usetime)>(kPlayTimeKey)) usetime = std::move(*stored);
}

double GameManager::GetUsetime() {
  const double seconds = Clock::Now() - std::exchange(Startime, Clock::Now());
  if (isPlayTimeRunning_) {
    usetime[CurrentName] += seconds;
    Saveusetime();
  }
  return ValueOrDefault(usetime, CurrentName);
}

void GameManager::Saveusetime() const { SaveRecord(kPlayTimeKey, usetime); }

void GameManager::OnPause(bool paused) {
  if (paused) return SaveOnInterruption();
  InitTime();
  InitTimeUI();
}

void GameManager::OnQuit() {
  const std::chrono::duration<double> played = Clock::LocalWall() - std::exchange(dateTime, Clock::LocalWall());
  Event_sDK->SendEvent("s_game_finish",
                       DicEnmy::Fill({{"stage", std::to_string(CurrentIndex)}, {"time", played.count()}}));
  SaveOnInterruption();
}

// The application may never come back, so everything that the player has done goes into the store.
void GameManager::SaveOnInterruption() {
  if (curentGameScene == GameScene::CreatScene) {
    SenEvent_Return();
  } else if (RePlayStage != kReplayRunning) {
    SaveMapInfo();
  }
  if (!dateManager) return;
  dateManager->SetUserDate();
  SaveCurrency();
  SaveSteps();
}
