// Making a layer's cells appear.

#include <algorithm>

#include "analytics/events/dic_enmy.h"
#include "analytics/sdk_manager_test.h"
#include "engine/core/log.h"
#include "game/game_manager.h"
#include "game/manager/batches.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// BeginLayer divides the layer's cells by this and rounds down: 460 cells give a FlashSpeed of 30.
constexpr int kRevealBatches = 15;

void SubmitFace() {
  Voxels().SubmitPaintedChunkBlockAlpha();
  Voxels().SubmitPaintedChunkColors();
}

}  // namespace

// Shows the layer bottom row first, in about fifteen batches, then allows painting.
Task GameManager::RefreshScene(int layer) {
  // Without the layer, FlashSceneing stays false, so PaintableCellAt goes on refusing taps.
  if (!BeginLayer(layer)) co_return;
  for (const CellBatch& batch : InBatches(SceneBoxs, FlashSpeed)) {
    for (SceneBox* cell : batch.cells) Reveal(*cell);
    SubmitFace();
    if (batch.isFull) co_await Seconds(kBatchSeconds);
  }
  EndLayer(layer);
}

bool GameManager::BeginLayer(int layer) {
  boxdir.clear();
  FlashSceneing = false;
  SceneBoxs = {};
  // Has to run while the listed cells still exist, as it writes to them. It also forgets
  // shownTint_, so the tinting at the end of this method goes over the whole layer and not just
  // two numbers.
  ClearUnpainted();
  const auto cells = SceneBoxsDir.find(layer);
  if (cells == SceneBoxsDir.end()) {
    Log::Info("没有的层数");
    return false;
  }
  SceneBoxs = cells->second;
  Voxels().CaculatePaintedNumber(SceneBoxs);
  CurrentScene = static_cast<int>(SceneBoxs.size());
  CurrentCount = 0;
  FlashSpeed = CurrentScene / kRevealBatches;

  if (layer == 0 && CurrentScene >= Tuning().guide_amount_condition && !GetProp() && GetuserDate().Gametimes > 1) {
    Event_sDK->SendEvent("s_props_guide", DicEnmy::Fill({{"stage", CurrentIndex}, {"style", "passive"}}));
    GameRespons::PaintbucketGuide();
  }

  std::ranges::stable_sort(SceneBoxs, {}, [](const SceneBox* cell) { return cell->pos.y; });
  for (SceneBox* cell : SceneBoxs) {
    // The flags are restored before anything reads them: ListUnpainted is for unpainted cells
    // alone, and ReColorUI and InitPRO count the painted ones.
    if (ValueOrDefault(dateManager->gameDate.SceneMap, std::to_string(cell->id)) == 1) cell->IsColouring = 1;
    if (!cell->IsColouring) ListUnpainted(*cell);
  }
  ReColorUI();
  InitPRO(0);
  ShowCurrentColorforSelect();
  return true;
}

// Counts a cell restored as painted into CurrentCount, which Paint compares with CurrentScene: of
// 100 cells with 30 already painted, 70 more close the layer. Its entry in boxdir is what lets a
// ray's hit be traced back to the cell.
void GameManager::Reveal(SceneBox& cell) {
  cell.boxtran->SetActive(true);
  cell.collider->SetEnabled(!cell.IsColouring);
  if (cell.IsColouring) {
    Voxels().PaintedBlock(cell.pos);
    ++CurrentCount;
  }
  boxdir[cell.boxtran] = &cell;
  Voxels().ShowBlock(cell.pos, true);
}

void GameManager::EndLayer(int layer) {
  FlashSceneing = true;
  // The cells were saved as painted, but not the model as finished: no paint is left that could close the layer.
  if (CurrentCount == CurrentScene) return NextScene();

  GameRespons::SceneFlash(layer);
  for (SceneBox* below : ValueOrDefault(SceneBoxsDir, layer - 1)) below->boxtran->SetActive(false);
}
