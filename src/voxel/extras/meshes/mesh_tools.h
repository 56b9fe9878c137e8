#pragma once

// What the components of this folder share.

#include <memory>

#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/scene/scene_object.h"

namespace VoxelEngine2 {

// The meshes of all active objects from `root` down as one, in world coordinates.
std::shared_ptr<engine::Mesh> MergeMeshesBelow(engine::SceneObject& root);

// Shows that mesh on the root in place of its children. The root moves to the origin so that the mesh stays put.
void ReplaceChildrenWithMerged(engine::SceneObject& root, std::shared_ptr<engine::Material> material);

// A small sphere at the top of the scene, named after the vertex's index.
engine::SceneObject& CreateVertexMarker(int index, engine::Vec3 position);

}  // namespace VoxelEngine2
