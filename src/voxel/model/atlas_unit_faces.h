#pragma once

#include "engine/core/picture.h"
#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine2 {

// The unit faces, one quad to a cell's face with its colours at its corners, that quads over an atlas stand for (see
// MergeOverAtlas): for drawing the same picture where a shader works at the vertices. The atlas's shaded corners are
// darkened by `cornerShade`, as the shader for atlas voxels darkens them.
SubMesh UnitFacesOverAtlas(const SubMesh& quads, const engine::Picture& atlas, float cornerShade);

}  // namespace VoxelEngine2
