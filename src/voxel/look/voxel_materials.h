#pragma once

#include <memory>

#include "engine/rendering/material.h"

namespace VoxelEngine2 {

// For the painting face, unlit so that a cell shows exactly its colour. A cell is drawn while its uv2.x is 1. Unless
// its alpha is 0 it has a thin frame and the number that its uv picks from the atlas, as opaque as "_NumberAlpha".
inline constexpr const char* kPaintingShader = "Game/CustomVoxel";

// For anything made of voxels: the vertex colours with light, shadows and fog. With "_Alpha" below 1, all that lies
// above the height "_ClipY" of the mesh pales towards white.
inline constexpr const char* kModelShader = "Game/CustomVoxelModel";

// The strength of ambient occlusion that goes with it.
inline constexpr float kCornerShade = 0.2f;

void RegisterShaders();

// New materials of the two shaders.
std::shared_ptr<engine::Material> NewPaintingMaterial();
std::shared_ptr<engine::Material> NewModelMaterial();

}  // namespace VoxelEngine2
