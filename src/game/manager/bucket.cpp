// The paint bucket: it fills every cell of one number.

#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/batches.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

constexpr float kRestSeconds = 0.5f;

}  // namespace

void GameManager::GetAllNumber(const std::string& number) {
  SpendProp(Prop::Bucket);
  StartTask("FlashSceneNUM", FlashSceneNUM(number));
}

// The cells count as painted at once, and take their colour a few per frame. The number is the task's own, since the
// player's choice may change meanwhile.
Task GameManager::FlashSceneNUM(std::string number) {
  IsUsePainBucket = UsePaintbucketing = false;
  int shown = colorend;
  const std::vector<SceneBox*> AllNumber = UnpaintedCells(number);
  // A fill that finishes the model is kept by the finish. What was painted before it is kept now, with the bucket in
  // stock, so that a pause during the fill keeps nothing of it.
  isFinishingFill_ = colorend + std::ssize(AllNumber) >= totallcolor;
  if (isFinishingFill_) KeepPaintedWithProps();
  for (SceneBox* cell : AllNumber) {
    ++CurrentCount;
    ++colorend;
    cell->collider->SetEnabled(false);
    RecordPoint(cell->id);
    cell->IsColouring = 1;
    ForgetUnpainted(*cell);
  }
  if (!isFinishingFill_) KeepPaintedWithProps();
  const bool fillsLayer = CurrentCount == CurrentScene;
  if (Index_Hight < LayerCount() - 1) cameraMove->Move_bucket();

  for (const CellBatch& batch : InBatches(AllNumber, ReSpeed)) {
    for (const SceneBox* cell : batch.cells) {
      Voxels().PaintedBlock(cell->pos);
      GameRespons::ShotColor(std::stoi(number), fillsLayer, false);
      GameRespons::ShowAllPro(ProgressAt(++shown));
    }
    Voxels().SubmitPaintedChunkColors();
    if (batch.isFull) co_await NextFrame();
  }
  if (fillsLayer) NextScene();

  co_await Seconds(kRestSeconds);
  UsePaintbucketing = true;
}
