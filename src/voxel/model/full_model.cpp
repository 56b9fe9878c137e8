#include "voxel/model/full_model.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// The paling is worked out at the vertices, so while the model pales no quad may reach across a layer: a side that was
// merged across layers is cut back into them. The pieces keep the colours of their stretch, so nothing else changes.
SubMesh CutIntoLayers(const SubMesh& quads) {
  SubMesh layers;
  for (int quad = 0; quad < quads.FaceCount(); ++quad) {
    // As BuildFace lays them out: the corner, above it, above the right one, and the right one.
    const size_t first = quad * kQuadVertices;
    const Vec3* corners = &quads.positions[first];
    const Color* colors = &quads.colors[first];
    const auto triangles = std::span(quads.indices).subspan(quad * 6, 6);
    const float low = corners[0].y, high = corners[1].y;
    // Where along the quad's up layers meet, at whole heights. A merged quad reaches a little beyond its own ends.
    std::vector<float> shares{0};
    for (float y = std::floor(low + 0.5f) + 1; y < high - 0.5f; ++y) shares.push_back((y - low) / (high - low));
    shares.push_back(1);
    const auto add = [&](int bottom, int top, float share) {
      layers.positions.push_back(Lerp(corners[bottom], corners[top], share));
      layers.colors.push_back(Lerp(colors[bottom], colors[top], share));
    };
    for (size_t piece = 0; piece + 1 < shares.size(); ++piece) {
      const std::uint32_t base = layers.positions.size();
      add(0, 1, shares[piece]);
      add(0, 1, shares[piece + 1]);
      add(3, 2, shares[piece + 1]);
      add(3, 2, shares[piece]);
      for (const std::uint32_t index : triangles) layers.indices.push_back(index - first + base);
    }
  }
  return layers;
}

void CutIntoLayers(Mesh& mesh) {
  SubMesh layers = CutIntoLayers({.positions = mesh.Positions(), .indices = mesh.Indices(), .colors = mesh.Colors()});
  mesh.SetPositions(std::move(layers.positions));
  mesh.SetColors(std::move(layers.colors));
  mesh.SetIndices(std::move(layers.indices));
  mesh.ComputeNormals();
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
  for (int index = 0; const SubMesh& faces : Mesher(*grid).BuildChunkUnlimit()) {
    SceneObject& part = createVoxelMesh(index++, runtimeTransparentVoxelMat, runTimeVoxel);
    MeshView& view = part.Require<MeshView>();
    view.shadowMesh = ToShape(MergeShape(faces));
    // A turning model is drawn from every side each frame, so it is drawn from as few quads as show it.
    view.mesh = ToMesh(MergeFaces(faces));
    if (Pales()) CutIntoLayers(*view.mesh);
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

bool FullModel::Pales() const {
  return runtimeTransparentVoxelMat && runtimeTransparentVoxelMat->GetFloat("_Alpha") < 1;
}

void FullModel::SetTransparentAlpha(float alpha) {
  if (!runtimeTransparentVoxelMat) return;
  const bool paled = Pales();
  runtimeTransparentVoxelMat->SetFloat("_Alpha", alpha);
  if (paled || !Pales()) return;
  for (SceneObject* part : runTimeTransParent) {
    if (MeshView* view = part ? part->Get<MeshView>() : nullptr; view && view->mesh) CutIntoLayers(*view->mesh);
  }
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
