#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_view.h"
#include "engine/scene/scene_object.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine2 {

// The part of a component that shows the model last read in 3-D: a root "RunTimeVoxel" with an object for each
// sub-mesh.
class FullModel {
 public:
  // The sources of the painting face's and the full model's materials. Without one, the game's own is used. The full
  // model's is used while the model pales or shows the debug colour at its corners; otherwise the model is drawn over
  // an atlas of its colours, in the same light.
  std::shared_ptr<engine::Material> voxelMat;
  std::shared_ptr<engine::Material> voxelTransparentMat;

  // Ambient occlusion: see VoxelHelper::setDebugInfo.
  bool CalculateAO = false;
  bool DebugAO = false;
  engine::Color AO_COLOR;
  float AOStrength = 0;

  // Null while no model is built.
  engine::SceneObject* Root() const { return runTimeVoxel; }

  // Builds the model under a new root at the top of the scene, whose pivot is the model's centre.
  void GenerateVoxelUnLimit();

  // Builds it as one mesh, for the MeshView that the component's own object must have.
  void GenerateVoxel();

  // An object for one sub-mesh, named after its index: a cube until it is given its mesh, and never hit by rays.
  // Without a parent it goes under the component's own object.
  engine::SceneObject& createVoxelMesh(int subIndex, std::shared_ptr<engine::Material> material,
                                       engine::SceneObject* parent);

  // A new model starts shown.
  virtual void ShowTransparentVoxel(bool active);

  // Destroys what was built. The grid and the palette stay.
  virtual void ClearRunTimeVoxel();
  void ClearLogicLevelMesh();
  void ClearRunTimeTransMesh();

  // Showing the model as far as a level has been painted, and the rest of it pale.

  // Below 1, what lies above the level pales. From then on the model is drawn from a quad for each face, until it is
  // built anew while it does not pale.
  void SetTransparentAlpha(float alpha);
  void ShowTransparentLevel();
  void HideTransparentLevel();
  bool IsFinish(int level) const { return level >= LogicLevelCount - 1; }

  // The same with one object for each layer of cells, for whoever supplies those.

  std::map<int, engine::Ref<engine::SceneObject>> LogicLevelTrans;

  // Shows the layers up to y; -1 hides them all.
  void ShowLevel(int y) { ShowLevelReplace(y); }
  void ShowLevelReplace(int y);
  void ShowPaintedLevelReplace(int level);
  void ShowPaintedLevelReplaceFull();
  void HidePaintedLevelReplace();

 protected:
  explicit FullModel(FileAxes axes) : voxelParse(axes) {}
  ~FullModel() = default;

  virtual engine::SceneObject& OwnObject() const = 0;

  // The centre of a model of this size, in cells.
  virtual engine::Vec3 CenterOf(engine::Vec3i size) const = 0;

  void MakeMaterials();

  VoxelParse voxelParse;
  std::shared_ptr<engine::Material> runtimePaintedVoxelMat;
  std::shared_ptr<engine::Material> runtimeTransparentVoxelMat;
  engine::Vec3 boxCenterPos{0};

 private:
  VoxelHelper Mesher(const VoxelGrid& grid) const;
  bool Pales() const;
  // Adds a part of the full model under its root, around the model's pivot.
  engine::MeshView& AddPart(int index, std::shared_ptr<engine::Material> material);
  // Turns the parts that are drawn over an atlas into their faces with the model's own material.
  void DrawFacesOfParts();

  engine::Ref<engine::SceneObject> runTimeVoxel;
  std::vector<engine::Ref<engine::SceneObject>> runTimeTransParent;
  int LogicLevelCount = 0;
  int currentPaintedLevelNum = 0;
  bool transprentIshow = false;
};

}  // namespace VoxelEngine2
