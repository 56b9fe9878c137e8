#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/saves/records.h"
#include "engine/resources/template.h"
#include "engine/scene/scene_object.h"

class CameraMove_CreateScenery;

// Puts a scene's terrain into the world and shows on it the models that the player has chosen.
//
// A terrain is the template "ScenePrefab/<scene>". Its first child holds one inactive child per model, named after the
// model and standing in its place. Beside those, models can be placed freely and changed from the window's console;
// the game itself places none that way.
class SquareColumn : public engine::Component {
 public:
  // A freely placed model.
  struct Model {
    std::string Modelname;
    engine::Ref<engine::SceneObject> model;
    engine::Vec3 Localpoint{0};
    engine::Quat rota = engine::kNoRotation;
    engine::Vec3 LocalScale{1};
    int XRenderQueue = 0;
    engine::Ref<engine::SceneObject> boxTran;  // Its selection box.
  };
  using Placements = std::map<std::string, ModelEnmy>;

  // Set in the scene.
  engine::Ref<CameraMove_CreateScenery> cameraMove;
  float Scale = 0.5f;                                  // How much the console grows or shrinks a model.
  std::shared_ptr<engine::Template> Cube;              // One bar of a wire box.
  std::shared_ptr<engine::Template> Select_Modle_Res;  // A selection box.
  // The first is the pattern of a freely placed model: its grandchild is the model, whose child is the selection box.
  std::vector<std::shared_ptr<engine::Template>> Models;

  // ---- square_column.cpp: the terrain and its models

  // Null for a scene without a template.
  engine::SceneObject* GetTerrain(const std::string& name);
  void GetAllModels_Show(const std::vector<std::string>& names);
  // Shows the model above its place, flies the camera there and lets it drop.
  void GetModelShow(const std::string& name);
  void DeleCurrentTerrain();
  // Kills every tween there is.
  void Stops();

  engine::Ref<engine::SceneObject> CurrentTerrain;

  // ---- square_column_console.cpp: freely placed models

  // Places and selects a new model; places the saved ones.
  void GetModel(const std::string& name);
  void GetAllModels(const Placements& pairs);
  // Of two models with one name, the first is saved.
  Placements& SaveAllModels(Placements& pairs) const;
  void RetoMainUI() { models_dic.clear(); }

  void GetSelectModel(engine::SceneObject& tra);
  void GetNullModel();
  // These do nothing while no model is selected.
  void RotaModel();
  void ScaleModel(int state);
  std::string DeleCurrentModel();

  engine::Ref<engine::SceneObject> CurrentModel;

  // ---- square_column_boxes.cpp: boxes that mark a selection

  // A selection box with a wire box around it, and the selection box alone.
  void CreatColunm(engine::Vec3 size, engine::Vec3 center, const std::string& name);
  void CreatColunm_(engine::Vec3 size, engine::Vec3 center, const std::string& name);

  engine::Ref<engine::SceneObject> go, Select_Modle;  // The last of each.

 private:
  void OnFirstFrame() override;

  std::vector<engine::SceneObject*> PlacesOf(const std::string& name) const;
  Model& Place(const std::string& name);

  // In the order of placing.
  std::vector<Model> models_dic;
};
