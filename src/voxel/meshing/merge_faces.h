#pragma once

#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine2 {

// The same picture from fewer quads: neighbours in one plane become one wherever no colour changes along the way,
// shaded corners included. It takes the unit faces that VoxelHelper builds.
SubMesh MergeFaces(const SubMesh& faces);

// The same shape from fewer quads still, whatever their colours, and without any: for a mesh that only casts a shadow.
SubMesh MergeShape(SubMesh faces);

}  // namespace VoxelEngine2
