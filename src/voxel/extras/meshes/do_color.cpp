/*
 * Tints the children of `parent` through their overrides, and merges them on request into one mesh
 * with a new material.
 */
#include "voxel/extras/meshes/do_color.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/rendering/mesh_view.h"
#include "voxel/extras/meshes/mesh_tools.h"

using namespace engine;

void DoColor::OnFirstFrame() {
  // With no colours there is no index to draw, so the children keep their look.
  if (colors.empty()) return;
  for (SceneObject& child : parent->Children()) ChangeColor(child, colors[Random::Index(colors.size())]);
}

void DoColor::ChangeColor(SceneObject& child, Color color) {
  child.Require<MeshView>().overrides.SetColor("_Color", color);
}

void DoColor::CombineMesh() {
  Log::Info("合并");
  VoxelEngine2::ReplaceChildrenWithMerged(*parent, std::make_shared<Material>(shader));
}
