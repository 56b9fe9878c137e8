// The terrain, and the models that wait in their places on it.

#include "game/scenery/square_column.h"

#include "engine/animation/tween.h"
#include "framework/coroutine_controller.h"
#include "framework/resources/resource_manager.h"
#include "game/cameras/camera_move_create_scenery.h"
#include "game/game_manager.h"

using namespace engine;

namespace {

constexpr Vec3 kDropHeight{0, 0.5f, 0};
constexpr float kDropSeconds = 0.5f;

// The player is asked for a rating once, a moment after their second model has landed.
constexpr int kRatingPlacement = 2;
constexpr float kRatingDelay = 0.6f;

// Runs at the end of every drop. The test is for equality, so a third placement finds 3 and asks
// no more. It counts on GameManager::GetModel having raised the total already.
void AskForRatingWhenDue() {
  if (GameManager::Instance().GetuserDate().ALL_Deploy != kRatingPlacement) return;
  Game::CoroutineController::Instance().DelayDoAction(kRatingDelay,
                                                      [] { GameManager::Instance().windows->Show(GameWindow::Star); });
}

}  // namespace

void SquareColumn::OnFirstFrame() {
  GameRespons::DeleCurrentModel.Add(this, &SquareColumn::DeleCurrentModel);
  GameRespons::DeleCurrentTrans.Add(this, &SquareColumn::DeleCurrentTerrain);
  GameRespons::ScaleModel.Add(this, &SquareColumn::ScaleModel);
  GameRespons::RotaModel.Add(this, &SquareColumn::RotaModel);
  GameRespons::ShowBoxs.Add(this, &SquareColumn::GetSelectModel);
  GameRespons::HidBoxs.Add(this, &SquareColumn::GetNullModel);
  GameRespons::ClearSceneModel.Add(this, &SquareColumn::RetoMainUI);
}

SceneObject* SquareColumn::GetTerrain(const std::string& name) {
  const auto terrain = Game::ResourceManager::Instance().Load<Template>("ScenePrefab/" + name);
  // This replaces the reference and destroys nothing: an earlier terrain goes away through
  // DeleCurrentTerrain, which therefore has to run first. PlacesOf searches whatever is set here.
  return CurrentTerrain = terrain ? &terrain->Instantiate() : nullptr;
}

void SquareColumn::GetAllModels_Show(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    for (SceneObject* model : PlacesOf(name)) model->SetActive(true);
  }
}

void SquareColumn::GetModelShow(const std::string& name) {
  for (const Ref<SceneObject> model : PlacesOf(name)) {
    model->SetActive(true);
    // The place is read before the lift and kept by both actions, so the fall ends exactly where
    // the terrain had the model: from a height of 1 it is lifted to 1.5 and sinks back to 1 in
    // half a second.
    const Vec3 place = model->Position();
    const Action lift = [model, place] { model->SetPosition(place + kDropHeight); };
    const Action drop = [model, place] {
      // The terrain may have been destroyed during the camera's flight, so the reference is tested
      // before the tween touches the model.
      if (model) Tween::Position(*model, place, kDropSeconds);
      AskForRatingWhenDue();
    };
    cameraMove->MoveToModeltra(place, drop, lift);
  }
}

// Looks only at the direct children of the terrain's first child. Several children may share a
// name, and then each of them is a place. Without a terrain, or with one that has no children, the
// list is empty.
std::vector<SceneObject*> SquareColumn::PlacesOf(const std::string& name) const {
  std::vector<SceneObject*> places;
  if (!CurrentTerrain || CurrentTerrain->ChildCount() == 0) return places;
  for (SceneObject& model : CurrentTerrain->ChildAt(0).Children()) {
    if (model.Name() == name) places.push_back(&model);
  }
  return places;
}

void SquareColumn::DeleCurrentTerrain() {
  if (CurrentTerrain) CurrentTerrain->Destroy();
  CurrentTerrain = nullptr;
}

void SquareColumn::Stops() { Tween::KillAll(); }
