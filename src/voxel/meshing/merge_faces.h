#pragma once

#include "engine/core/picture.h"
#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine2 {

// The same picture from fewer quads: neighbours in one plane become one wherever no colour changes along the way,
// shaded corners included. It takes the unit faces that VoxelHelper builds.
SubMesh MergeFaces(const SubMesh& faces);

// The shape of the unit faces from as few quads as MergeShape gives, which take their colours from an atlas that the
// shader for atlas voxels reads (see engine/rendering/built_in_shaders.h), so that the picture is that of `faces`.
// The quads' uv are in the atlas's texels; they have no colours. `plain` holds the same faces without shaded
// corners: the corners whose colours differ between the two are those that are shaded.
struct AtlasMesh {
  SubMesh quads;
  engine::Picture atlas;
};
AtlasMesh MergeOverAtlas(const SubMesh& faces, const SubMesh& plain);

// The same shape from fewer quads still, whatever their colours, and without any: for a mesh that only casts a shadow.
SubMesh MergeShape(SubMesh faces);

}  // namespace VoxelEngine2
