// The finish: the model is painted again in the player's order, and turns 3-D.

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "analytics/sdk_manager_test.h"
#include "engine/core/log.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_effect.h"
#include "engine/resources/template.h"
#include "framework/coroutine_controller.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/batches.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

constexpr float kCelebrationSeconds = 2.5f;
constexpr float kFinishAnimationSeconds = 6;

// The cells as they were painted; or front to back, when the recorded order is not of these cells.
std::vector<SceneBox*> InPaintingOrder(std::span<SceneBox*> cells, const std::vector<int>& order) {
  // A list of another length cannot be this layer's order. The sort works through the span, so it
  // rearranges the caller's own cells too.
  if (order.size() != cells.size()) {
    Log::Info(">>>>数据存储错误");
    std::ranges::stable_sort(cells, [](const SceneBox* a, const SceneBox* b) { return a->CompareTo(*b) < 0; });
    return {cells.begin(), cells.end()};
  }
  // Finds cells by id and follows the recorded ids: cells 1, 2, 3 with the order 3, 1, 2 come out
  // as 3, 1, 2. An id that no cell has adds nothing.
  std::unordered_multimap<int, SceneBox*> byId;
  for (SceneBox* cell : cells) byId.emplace(cell->id, cell);
  std::vector<SceneBox*> ordered;
  for (const int id : order) {
    for (auto [match, end] = byId.equal_range(id); match != end; ++match) ordered.push_back(match->second);
  }
  return ordered;
}

void MoveOntoVerticalAxis(SceneObject& object) { object.SetPosition({0, object.Position().y, 0}); }

}  // namespace

void GameManager::Replay() {
  Event_sDK->SendEvent("s_replay_click", "stage", std::to_string(CurrentIndex));
  StartReplay([this](const std::string& scene) { windows->Show(GameWindow::GameFinish, scene); });
}

void GameManager::StartReplay(ReplayEnd onEnd) {
  // Ends a replay still under way, so that two do not repaint the same cells at once.
  StopTask("FlashNext");
  StartTask("FlashNext", FlashNext(std::move(onEnd)));
}

// Replays each layer that has a recorded order, then celebrates. onEnd comes by value because the
// coroutine needs it after its waits, when StartReplay has long returned. While RePlayStage is
// kReplayRunning, SaveOnInterruption leaves out SaveMapInfo.
Task GameManager::FlashNext(ReplayEnd onEnd) {
  RePlayStage = kReplayRunning;
  Log::Info("结算count{}", LayerCount());
  GameRespons::Animation_StarPlay();
  std::string scene;
  if (boxs) {
    GameRespons::GameFinish();
    scene = SceneOf(CurrentName);
    windows->Hide(GameWindow::Game);
    plan->SetActive(true);
  }
  co_await NextFrame();

  // The loop holds its place in SceneBoxsDir across the waits, so the layers must not be removed
  // while a replay runs.
  for (auto& [layer, cells] : SceneBoxsDir) {
    const PaintOrder order = ValueOrDefault(dateManager->gameDate.userPoints, std::to_string(layer));
    if (!order) continue;
    co_await ReplayLayer(cells, order);
    GameRespons::Animation_ColoringOver(layer);
    PlayAnmaitonfor2D();
    Log::Info("动画完成一层！！");
  }
  RePlayStage = kReplayEnded;
  co_await NextFrame();
  Celebrate(std::move(onEnd), std::move(scene));
}

// Blanks the whole layer to white, then gives the cells their colours batch by batch, pausing
// after each full one. The span owns nothing: the caller's cells must outlive the pauses.
Task GameManager::ReplayLayer(std::span<SceneBox*> cells, PaintOrder order) {
  shownTint_.reset();  // It paints the cells afresh.
  for (SceneBox* cell : cells) {
    cell->boxtran->SetActive(true);
    Voxels().ChangeBlockColor(cell->pos, kWhite);
    Voxels().ShowBlock(cell->pos, true);
  }
  Voxels().SubmitPaintedChunkColors();
  Voxels().SubmitPaintedChunkBlockAlpha();

  const std::vector<SceneBox*> ordered = InPaintingOrder(cells, *order);
  for (const CellBatch& batch : InBatches(ordered, ReSpeed)) {
    for (const SceneBox* cell : batch.cells) Voxels().ChangeBlockColor(cell->pos, cell->color);
    Voxels().SubmitPaintedChunkColors();
    if (batch.isFull) co_await Seconds(kBatchSeconds);
  }
}

void GameManager::Celebrate(ReplayEnd onEnd, std::string scene) {
  // The manager may be gone when the delay ends, hence the Ref and its check. The effect and the
  // sound start now; onEnd follows 2.5 seconds later, and only after it is the Time window
  // unlocked, which GameOver locked.
  Game::CoroutineController::Instance().DelayDoAction(kCelebrationSeconds, [self = Ref(this), onEnd, scene] {
    if (!self) return;
    if (onEnd) onEnd(scene);
    self->windows->SetLocked(GameWindow::Time, false);
  });
  effect_gameover->Object().SetActive(true);
  effect_gameover->Play();
  PlayEffect("cheer");
  GameRespons::PlayBack();
}

void GameManager::PlayAnmaitonfor2D() {
  // The last layer's instance is kept until the end of this method, because boxs_parent and the
  // model may still hang in its slots and have to move into the new ones before it is destroyed.
  const Ref<SceneObject> ofLayerBefore = std::exchange(InsFinish_Amin, Finish_Amin->Instantiate());
  FindAnimationSlots(*InsFinish_Amin);

  boxs_parent->SetParent(Tow, Keep::World);
  MoveOntoVerticalAxis(*boxs_parent);

  const Ref<SceneObject> model = Voxels().GetRuntimeVoxelTrans();
  model->SetParent(Threed, Keep::World);
  model->SetRotation(kNoRotation);
  MoveOntoVerticalAxis(*model);

  SceneObject& camera = cameraMove->MainCamera->Object();
  camera.SetPosition({0, model->Position().y, camera.Position().z});
  // The camera's depth relative to the rig, for InvokeforCanRota: a camera at -10 and a rig at -2
  // give -8, and there -2 + -8 puts the camera back at -10.
  z = camera.Position().z - cameraMove->Object().Position().z;

  if (ofLayerBefore) ofLayerBefore->Destroy();
  InsFinish_Amin->SetActive(true);
  CallLater("InvokeforCanRota", kFinishAnimationSeconds, [this] { InvokeforCanRota(); });
}

void GameManager::Init_2DAnmation() { FindAnimationSlots(Finish_Amin->Specimen()); }

void GameManager::FindAnimationSlots(const SceneObject& animation) {
  Threed = animation.Child("GameObject/3D");
  Tow = animation.Child("GameObject/2D");
}

// Puts the rig onto the model, leaving the camera where it is, so that the orbit turns about the model.
void GameManager::InvokeforCanRota() {
  const SceneObject* model = Voxels().GetRuntimeVoxelTrans();
  // Six seconds have passed since the animation began, so the player may have left the colouring
  // scene or the model may be gone.
  if (curentGameScene != GameScene::ColouringScene || !model) return;

  SceneObject& rig = cameraMove->Object();
  // Read before the rig moves, since it then takes on the model's depth.
  const float rigDepth = rig.Position().z;
  rig.SetPosition(model->Position());
  cameraMove->MainCamera->Object().SetPosition({0, rig.Position().y, rigDepth + z});
  cameraMove->CanRota();
}
