// Freely placed models, and what the window's console does to the selected one.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/rendering/mesh_view.h"
#include "game/game_manager.h"
#include "game/scenery/square_column.h"

using namespace engine;

namespace {

constexpr int kFirstRenderQueue = 2100;
constexpr float kTurnDegrees = 45;

// Reads the transform from the object and not from the record's own fields, because RotaModel and
// ScaleModel change the object alone.
ModelEnmy PlacementOf(const SquareColumn::Model& record) {
  const Vec3 position = record.model->LocalPosition(), scale = record.model->LocalScale();
  const Quat turn = record.model->LocalRotation();
  return {record.Modelname, position.x, position.y, position.z, turn.x,  turn.y,
          turn.z,           turn.w,     scale.x,    scale.y,    scale.z, record.XRenderQueue};
}

}  // namespace

// Needs a pattern in Models and throws without one. The reference it returns points into
// models_dic, so it holds only until the next placement or deletion.
SquareColumn::Model& SquareColumn::Place(const std::string& name) {
  SceneObject& model = Models.at(0)->Instantiate(CurrentTerrain).ChildAt(0).ChildAt(0);
  model.SetName(name);
  // Taken before the record is added, so the first model gets 2100 and the third 2102.
  const int queue = kFirstRenderQueue + static_cast<int>(models_dic.size());
  return models_dic.emplace_back(name, model, model.LocalPosition(), model.LocalRotation(), model.LocalScale(), queue,
                                 model.ChildAt(0));
}

void SquareColumn::GetModel(const std::string& name) {
  const Model& record = Place(name);
  CurrentModel = record.model;
  CurrentModel->Require<MeshView>().OwnMaterial().queue = record.XRenderQueue;
}

void SquareColumn::GetAllModels(const Placements& pairs) {
  for (const auto& [name, saved] : pairs) {
    Model& record = Place(name);
    record.Modelname = saved.ModelName.value_or("");
    record.XRenderQueue = saved.XRenderQueue;
    record.Localpoint = {saved.Localpoint_X, saved.Localpoint_Y, saved.Localpoint_Z};
    // The quaternion takes w first, while PlacementOf stores it last.
    record.rota = {saved.rota_w, saved.rota_x, saved.rota_y, saved.rota_z};
    record.LocalScale = {saved.LocalScale_X, saved.LocalScale_Y, saved.LocalScale_Z};

    record.boxTran->SetActive(false);
    record.model->SetLocalPosition(record.Localpoint);
    record.model->SetLocalRotation(record.rota);
    record.model->SetLocalScale(record.LocalScale);
  }
}

SquareColumn::Placements& SquareColumn::SaveAllModels(Placements& pairs) const {
  // Emptied first, so that models deleted since the last save do not linger in the record.
  pairs.clear();
  for (const Model& record : models_dic) pairs.try_emplace(record.Modelname, PlacementOf(record));
  return pairs;
}

void SquareColumn::GetSelectModel(SceneObject& tra) {
  for (const Model& record : models_dic) record.boxTran->SetActive(record.model == &tra);
  // The selected model may be tapped again after GetNullModel has hidden its box. The box is back
  // by now, and nothing is saved a second time.
  if (CurrentModel == &tra) return Log::Info("未保存");

  Log::Info("保存");
  CurrentModel = tra;
  GameRespons::GetSelectModelName(tra.Name());
  GameManager::Instance().SaveScene();
}

// Hides the boxes but keeps CurrentModel, so turning and scaling still act on it.
void SquareColumn::GetNullModel() {
  for (const Model& record : models_dic) record.boxTran->SetActive(false);
}

void SquareColumn::RotaModel() {
  if (CurrentModel) CurrentModel->Turn(kUp, kTurnDegrees);
}

void SquareColumn::ScaleModel(int state) {
  // The step is added on every axis, not multiplied: with a step of 0.5, a scale of 1 becomes 1.5
  // for state 1 and 0.5 for any other state.
  if (CurrentModel) CurrentModel->SetLocalScale(CurrentModel->LocalScale() + (state == 1 ? Scale : -Scale));
}

std::string SquareColumn::DeleCurrentModel() {
  // Clears the selection at once, so that no later turn or scale reaches the deleted model.
  const Ref<SceneObject> model = std::exchange(CurrentModel, nullptr);
  if (!model) return {};
  std::erase_if(models_dic, [&](const Model& record) { return record.model == model; });
  // Place took the grandchild of the pattern as the model. Destroying the model alone would leave
  // the two objects above it in the terrain.
  Ref(Ref(model->Parent())->Parent())->Destroy();
  return model->Name();
}
