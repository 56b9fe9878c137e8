/*
 * Passes its object and a standard material to the shared merging function.
 */
#include "voxel/extras/meshes/meshcom.h"

#include "engine/rendering/built_in_shaders.h"
#include "voxel/extras/meshes/mesh_tools.h"

using namespace engine;

void meshcom::CombineMesh() { VoxelEngine2::ReplaceChildrenWithMerged(Object(), Material::Of(shaders::kStandard)); }
