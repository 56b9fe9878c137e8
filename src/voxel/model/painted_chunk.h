#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/rendering/mesh.h"
#include "engine/scene/scene_object.h"
#include "voxel/grid/painting_grid.h"
#include "voxel/meshing/cube_faces.h"

namespace VoxelEngine2 {

// One channel of a mesh of quads, changed in place, which knows whether it has changed since the last submit. A retint
// changes cells all over a large face: a copy of the channel, patched into the mesh, would cost as much as the face.
template <class Value>
class StagedChannel {
 public:
  using Access = std::span<Value> (engine::Mesh::*)();

  // The mesh outlives the channel, and its channel keeps its size.
  StagedChannel(engine::Mesh& mesh, Access access) : mesh_(&mesh), access_(access) {}

  // The values to be changed. They are the mesh's own.
  std::span<Value> Edit() {
    if (!HasChanges()) values_ = (mesh_->*access_)();
    return values_;
  }
  // The four of the block's quad.
  std::span<Value> Edit(const VoxelBlock& block) { return Edit().subspan(block.vertBeginIndex, kQuadVertices); }

  bool HasChanges() const { return !values_.empty(); }

  // Tells the mesh once more that the channel has changed: a draw since the first change may have taken only part.
  void Submit() {
    if (!HasChanges()) return;
    (mesh_->*access_)();
    values_ = {};
  }

 private:
  engine::Mesh* mesh_;
  Access access_;
  std::span<Value> values_;  // The whole channel, from the first change to the submit.
};

// One sub-mesh of the painting face. The state of its cells lives in its mesh and nowhere else.
class PaintedChunk {
 public:
  // Puts the mesh on the object, with every cell hidden.
  static PaintedChunk Create(engine::SceneObject& go, std::shared_ptr<engine::Mesh> mesh);

  bool HasChanges() const { return colors.HasChanges() || uv.HasChanges() || uv2.HasChanges(); }

  void SubmitCol() { colors.Submit(); }
  void SubmitUV() { uv.Submit(); }
  void SubmitUV2() { uv2.Submit(); }

  void Destroy();

  StagedChannel<engine::Color> colors;  // What the cell shows; an alpha of 0 marks it as painted.
  StagedChannel<engine::Vec2> uv;       // Its number's square of the atlas.
  StagedChannel<engine::Vec2> uv2;      // x is 1 while it is shown.

 private:
  PaintedChunk(engine::SceneObject& go, std::shared_ptr<engine::Mesh> mesh);

  engine::Ref<engine::SceneObject> go;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace VoxelEngine2
