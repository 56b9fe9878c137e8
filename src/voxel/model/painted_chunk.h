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

// A working copy of one channel of a mesh of quads, which knows the stretch that has changed since the last submit.
template <class Value>
class StagedChannel {
 public:
  explicit StagedChannel(std::vector<Value> values) : values_(std::move(values)) {}

  // The four values of the block's quad, to be changed.
  std::span<Value> Edit(const VoxelBlock& block) {
    const size_t first = block.vertBeginIndex;
    changedBegin_ = HasChanges() ? std::min(changedBegin_, first) : first;
    changedEnd_ = std::max(changedEnd_, first + kQuadVertices);
    return std::span(values_).subspan(first, kQuadVertices);
  }

  bool HasChanges() const { return changedEnd_ > 0; }

  // Hands what has changed, if anything has, to that function of the mesh.
  void Submit(engine::Mesh& mesh, void (engine::Mesh::*patch)(size_t first, std::span<const Value> values)) {
    if (!HasChanges()) return;
    (mesh.*patch)(changedBegin_, std::span(values_).subspan(changedBegin_, changedEnd_ - changedBegin_));
    changedEnd_ = 0;
  }

 private:
  std::vector<Value> values_;
  size_t changedBegin_ = 0;
  size_t changedEnd_ = 0;
};

// One sub-mesh of the painting face. The state of its cells lives in these channels and nowhere else.
class PaintedChunk {
 public:
  // Puts the mesh on the object, with every cell hidden.
  static PaintedChunk Create(engine::SceneObject& go, std::shared_ptr<engine::Mesh> mesh);

  bool HasChanges() const { return colors.HasChanges() || uv.HasChanges() || uv2.HasChanges(); }

  void SubmitCol() { colors.Submit(*mesh, &engine::Mesh::PatchColors); }
  void SubmitUV() { uv.Submit(*mesh, &engine::Mesh::PatchUv); }
  void SubmitUV2() { uv2.Submit(*mesh, &engine::Mesh::PatchUv2); }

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
