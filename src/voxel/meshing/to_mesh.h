#pragma once

#include <memory>

#include "engine/rendering/mesh.h"
#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine2 {

// The quads as a mesh that can be drawn, with flat normals.
std::shared_ptr<engine::Mesh> ToMesh(SubMesh quads);

// Only their positions and triangles, for a shape that is not seen itself.
std::shared_ptr<engine::Mesh> ToShape(SubMesh quads);

}  // namespace VoxelEngine2
