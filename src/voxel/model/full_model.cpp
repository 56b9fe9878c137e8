#include "voxel/model/full_model.h"

#include <string>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"
#include "voxel/look/voxel_materials.h"
#include "voxel/meshing/merge_faces.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

// How far above the painted level the model begins to pale.
constexpr float kClipAboveLevel = 2.01f;

void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void ReleaseMesh(SceneObject* object) {
  if (MeshView* view = object ? object->Get<MeshView>() : nullptr) {
    view->mesh.reset();
    view->shadowMesh.reset();
  }
}

}  // namespace

void FullModel::MakeMaterials() {
  runtimePaintedVoxelMat = voxelMat ? voxelMat->Copy() : NewPaintingMaterial();
  runtimePaintedVoxelMat->SetFloat("_ClipY", kMaxModelSize);
  runtimeTransparentVoxelMat = voxelTransparentMat ? voxelTransparentMat->Copy() : NewModelMaterial();
  runtimeTransparentVoxelMat->SetFloat("_ClipY", 0);
}

VoxelHelper FullModel::Mesher(const VoxelGrid& grid) const {
  VoxelHelper mesher(grid, voxelParse.Colors());
  mesher.setDebugInfo(DebugAO, CalculateAO, AO_COLOR, AOStrength);
  return mesher;
}

void FullModel::GenerateVoxelUnLimit() {
  const VoxelGrid* grid = voxelParse.Grid();
  if (!grid) return;
  boxCenterPos = CenterOf(grid->Size());
  LogicLevelCount = grid->Size().y;
  runTimeVoxel = SceneObject::Create("RunTimeVoxel");
  for (int index = 0; SubMesh & quads : Mesher(*grid).BuildChunkUnlimit()) {
    SceneObject& part = createVoxelMesh(index++, runtimeTransparentVoxelMat, runTimeVoxel);
    MeshView& view = part.Require<MeshView>();
    view.shadowMesh = ToShape(MergeShape(quads));
    view.mesh = ToMesh(std::move(quads));
    part.SetLocalPosition(-boxCenterPos);
    runTimeTransParent.push_back(part);
  }
}

void FullModel::GenerateVoxel() {
  const VoxelGrid* grid = voxelParse.Grid();
  if (!grid) return;
  SubMesh quads = Mesher(*grid).BuildChunk();
  quads.uv.clear();
  OwnObject().Require<MeshView>().mesh = ToMesh(std::move(quads));
}

SceneObject& FullModel::createVoxelMesh(int subIndex, std::shared_ptr<Material> material, SceneObject* parent) {
  SceneObject& part = CreateShape(Shape::Cube, parent ? parent : &OwnObject());
  part.SetName(std::to_string(subIndex));
  part.Require<BoxCollider>().SetEnabled(false);
  part.Require<MeshView>().material = std::move(material);
  return part;
}

void FullModel::ShowTransparentVoxel(bool active) {
  for (SceneObject* part : runTimeTransParent) SetActive(part, active);
}

void FullModel::ClearRunTimeVoxel() {
  if (SceneObject* root = std::exchange(runTimeVoxel, nullptr)) root->Destroy();
  ClearLogicLevelMesh();
  ClearRunTimeTransMesh();
}

void FullModel::ClearLogicLevelMesh() {
  for (const auto& [y, layer] : LogicLevelTrans) ReleaseMesh(layer);
  LogicLevelTrans.clear();
}

void FullModel::ClearRunTimeTransMesh() {
  for (SceneObject* part : runTimeTransParent) ReleaseMesh(part);
  runTimeTransParent.clear();
}

void FullModel::SetTransparentAlpha(float alpha) {
  if (runtimeTransparentVoxelMat) runtimeTransparentVoxelMat->SetFloat("_Alpha", alpha);
}

void FullModel::ShowTransparentLevel() {
  if (!runtimeTransparentVoxelMat || std::exchange(transprentIshow, true)) return;
  ShowTransparentVoxel(true);
  runtimeTransparentVoxelMat->SetFloat("_ClipY", currentPaintedLevelNum + kClipAboveLevel);
}

void FullModel::HideTransparentLevel() {
  if (std::exchange(transprentIshow, false)) ShowTransparentVoxel(false);
}

void FullModel::ShowLevelReplace(int y) {
  currentPaintedLevelNum = y;
  if (y == -1) HidePaintedLevelReplace();
  if (IsFinish(y)) {
    ShowPaintedLevelReplaceFull();
  } else {
    ShowPaintedLevelReplace(y);
  }
}

void FullModel::ShowPaintedLevelReplace(int level) {
  for (const auto& [y, layer] : LogicLevelTrans) {
    if (y >= 0 && y <= level) SetActive(layer, true);
  }
}

void FullModel::ShowPaintedLevelReplaceFull() {
  for (const auto& [y, layer] : LogicLevelTrans) SetActive(layer, true);
}

void FullModel::HidePaintedLevelReplace() {
  for (const auto& [y, layer] : LogicLevelTrans) SetActive(layer, false);
}

}  // namespace VoxelEngine2
