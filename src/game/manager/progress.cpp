// Counting painted cells, and closing a layer and a model.

#include <algorithm>

#include "analytics/events/dic_enmy.h"
#include "analytics/events/kelo_event.h"
#include "analytics/sdk_manager_test.h"
#include "engine/core/text.h"
#include "game/game_manager.h"
#include "game/manager/scene_counters.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// Keeps the first cells visible: 1 painted of 5000 is 0.0002, which ProgressAt raises to 0.001.
constexpr float kLeastShownProgress = 0.001f;

}  // namespace

// Recounts from the records and flags instead of going on from the running colorend: layers below
// Index_Hight count as full, the current one by its cells' IsColouring. With layers 0 to 2 of 100
// records each, Index_Hight 1 and 40 cells painted, colorend becomes 140 and totallcolor 300. A
// progress of exactly 1 counts the whole model as painted; other values change nothing.
void GameManager::InitPRO(float progress) {
  colorend = totallcolor = 0;
  for (const auto& [layer, records] : *infos) {
    totallcolor += static_cast<int>(records.size());
    if (ParseNumber<int>(layer) < Index_Hight) colorend += static_cast<int>(records.size());
  }
  colorend += static_cast<int>(std::ranges::count(SceneBoxs, 1, &SceneBox::IsColouring));
  if (progress == 1) colorend = totallcolor;
}

float GameManager::ProgressAt(int painted) const {
  if (painted <= 0 || totallcolor <= 0) return 0;
  return std::clamp(static_cast<float>(painted) / static_cast<float>(totallcolor), kLeastShownProgress, 1.0f);
}

void GameManager::ReColorUI() {
  ColorTable colors_Scene;
  for (const SceneBox* cell : SceneBoxs) {
    const Color colour = cell->color;
    auto row = std::ranges::find(colors_Scene, colour, &ColorRow::color);
    // The table has one row per colour, in the order in which the colours first turn up, and a row
    // takes its number from that first cell.
    if (row == colors_Scene.end()) row = colors_Scene.insert(row, {colour, std::stoi(cell->number)});
    ++row->cells;
    row->painted += cell->IsColouring;
  }
  GameRespons::ReColors(colors_Scene);
}

// From here on, each painted cell goes straight into the order that the model's record holds.
void GameManager::ResumePaintOrder() {
  ids = ValueOrDefault(dateManager->gameDate.userPoints, std::to_string(Index_Hight));
  if (!ids) ids = std::make_shared<std::vector<int>>();
}

void GameManager::NextScene() {
  // Stored under the old Index_Hight before it moves on, since ResumePaintOrder then replaces ids
  // with the next layer's list.
  dateManager->gameDate.userPoints[std::to_string(Index_Hight)] = ids;
  if (Index_Hight + BoxHight >= LayerCount()) return FinishModel();

  Index_Hight += BoxHight;
  ResumePaintOrder();
  GameRespons::ColouringOver();
  CurrentNumber = "0";
  StartTask("RefreshScene", RefreshScene(Index_Hight));
}

void GameManager::FinishModel() {
  // Cleared ahead of SaveMapInfo below, which would otherwise return without storing the progress
  // and would store the spent bucket as still in stock.
  isFinishingFill_ = false;
  const int index = ValueOrDefault(ExcelDataMgr::Instance().index, CurrentName);
  Event_sDK->SendEvent("s_home_model_finish",
                       DicEnmy::Fill({{"stage", std::to_string(CurrentIndex)}, {"index", std::to_string(index)}}));
  KeloEvent::Game_Finish(CurrentName, GetUsetime());

  curentState = CurentState::GamOverState;
  Index_Hight = LayerCount() - 1;
  ++GetuserDate().completcount;
  GameWin();
  GameOver([this](const std::string& scene) { windows->Show(GameWindow::Settlement, scene); });
  // At once, so that nothing that happens during the replay can take the finished model away.
  SaveMapInfo();
}

void GameManager::GameWin() {
  UserDate& player = GetuserDate();
  AppFlyerEvent::All_Completed(++player.All_Completed);
  if (const SceneCounters* counters = CountersOf(SceneOf(CurrentName))) {
    counters->onCompleted(++(player.*counters->completed));
    counters->onModelCompleted(CurrentName);
  }
}

void GameManager::GameOver(ReplayEnd onEnd) {
  windows->SetLocked(GameWindow::Time, true);
  GameRespons::GameFinish_ForMesh();
  // Compared before the increment: with Panel_Model at 3, the finish that finds ISevaluate at 2
  // asks, and leaves it at 3.
  if (GetUserDate().ISevaluate + 1 == Tuning().Panel_Model) GameRespons::Showevaluate();
  ++GetUserDate().ISevaluate;
  StartReplay(std::move(onEnd));
}
