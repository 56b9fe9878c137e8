/*
 * Turns the parsed voxel grid into scene objects and keeps hold of them so that they can be shown,
 * paled and torn down. MakeMaterials has to run before GenerateVoxelUnLimit, which picks between
 * quads for single faces and merged quads over an atlas, and hangs the parts under one root
 * through AddPart. Showing, clearing and the later switch from atlas to faces work on the list of
 * those parts. The layer methods work on a separate map that is filled from outside.
 */
#include "voxel/model/full_model.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"
#include "engine/rendering/texture.h"
#include "voxel/look/voxel_materials.h"
#include "voxel/meshing/merge_faces.h"
#include "voxel/meshing/to_mesh.h"
#include "voxel/model/atlas_unit_faces.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

// How far above the painted level the model begins to pale.
constexpr float kClipAboveLevel = 2.01f;

void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Drops both meshes but leaves the object itself; an empty reference or an object without a
// MeshView is passed over.
void ReleaseMesh(SceneObject* object) {
  if (MeshView* view = object ? object->Get<MeshView>() : nullptr) {
    view->mesh.reset();
    view->shadowMesh.reset();
  }
}

}  // namespace

// Both are copies when a source is given, so the values written here and later do not land in the
// source material.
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
  // A turning model is drawn from every side each frame, so it is drawn from as few quads as its shape needs, over an
  // atlas of its faces' colours, and they cast its shadow too. The paling, and corners of the debug colour, are worked
  // out at the vertices of the faces themselves.
  if (Pales() || DebugAO) {
    for (int index = 0; SubMesh & faces : Mesher(*grid).BuildChunkUnlimit()) {
      MeshView& view = AddPart(index++, runtimeTransparentVoxelMat);
      // The shape has to be merged first, because the next line moves the faces away.
      view.shadowMesh = ToShape(MergeShape(faces));
      view.mesh = ToMesh(std::move(faces));
    }
    return;
  }
  const auto [faces, plain] = Mesher(*grid).BuildChunkAndPlainChunk();
  AtlasMesh merged = MergeOverAtlas(faces, plain);
  auto material = Material::Of(shaders::kAtlasVoxels);
  // A texel's alpha is no opacity but holds four bits, one for each corner to be shaded, so
  // neighbouring texels must not be blended.
  material->SetTexture("_MainTex", std::make_shared<Texture>(std::move(merged.atlas), Texture::Sampling::Exact));
  material->SetFloat("_CornerShade", CalculateAO ? AOStrength : 0);
  AddPart(0, std::move(material)).mesh = ToMesh(std::move(merged.quads));
}

// The shift puts the model's centre on the root's origin: a centre of (8, 4, 2) places the part at
// (-8, -4, -2).
MeshView& FullModel::AddPart(int index, std::shared_ptr<Material> material) {
  SceneObject& part = createVoxelMesh(index, std::move(material), runTimeVoxel);
  part.SetLocalPosition(-boxCenterPos);
  runTimeTransParent.push_back(part);
  return part.Require<MeshView>();
}

void FullModel::DrawFacesOfParts() {
  for (SceneObject* part : runTimeTransParent) {
    MeshView* view = part ? part->Get<MeshView>() : nullptr;
    // A part that has the model's own material is already made of single faces, so a repeated call
    // leaves it as it is.
    if (!view || !view->mesh || view->material == runtimeTransparentVoxelMat) continue;
    const std::shared_ptr<const Texture> atlas = view->material->GetTexture("_MainTex");
    if (!atlas) continue;
    SubMesh quads{.positions = view->mesh->Positions(), .indices = view->mesh->Indices(), .uv = view->mesh->Uv()};
    // The quads over the atlas still give the shape.
    view->shadowMesh = std::exchange(
        view->mesh, ToMesh(UnitFacesOverAtlas(quads, atlas->Pixels(), view->material->GetFloat("_CornerShade"))));
    // Comes last, since the corner shade above is still read from the atlas material.
    view->material = runtimeTransparentVoxelMat;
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

// The layers' objects are not destroyed here, only stripped of their meshes and forgotten.
void FullModel::ClearLogicLevelMesh() {
  for (const auto& [y, layer] : LogicLevelTrans) ReleaseMesh(layer);
  LogicLevelTrans.clear();
}

void FullModel::ClearRunTimeTransMesh() {
  for (SceneObject* part : runTimeTransParent) ReleaseMesh(part);
  runTimeTransParent.clear();
}

// The alpha lives in the material, which clearing the model does not touch, so it carries over to
// the next model.
bool FullModel::Pales() const {
  return runtimeTransparentVoxelMat && runtimeTransparentVoxelMat->GetFloat("_Alpha") < 1;
}

void FullModel::SetTransparentAlpha(float alpha) {
  if (!runtimeTransparentVoxelMat) return;
  runtimeTransparentVoxelMat->SetFloat("_Alpha", alpha);
  // Pales reads the alpha back from the material, so it must be set by now.
  if (Pales()) DrawFacesOfParts();
}

// Writes the clip height only on the change from hidden to shown: with level 3 painted it becomes
// 5.01. Without materials the flag stays unset, so a later call can still show the model.
void FullModel::ShowTransparentLevel() {
  if (!runtimeTransparentVoxelMat || std::exchange(transprentIshow, true)) return;
  ShowTransparentVoxel(true);
  runtimeTransparentVoxelMat->SetFloat("_ClipY", currentPaintedLevelNum + kClipAboveLevel);
}

void FullModel::HideTransparentLevel() {
  if (std::exchange(transprentIshow, false)) ShowTransparentVoxel(false);
}

// With ten layers, level 9 counts as finished and shows all of them. For -1 the layers are hidden
// first, and the call for unfinished levels then matches none.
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

// Unlike the method above, this includes layers with a negative key.
void FullModel::ShowPaintedLevelReplaceFull() {
  for (const auto& [y, layer] : LogicLevelTrans) SetActive(layer, true);
}

void FullModel::HidePaintedLevelReplace() {
  for (const auto& [y, layer] : LogicLevelTrans) SetActive(layer, false);
}

}  // namespace VoxelEngine2
