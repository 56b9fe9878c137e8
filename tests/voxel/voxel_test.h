/*
 * Helpers for voxel tests: one builds the bytes of a small model file in memory, the other reads
 * back the mesh that an object shows.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rendering/mesh_view.h"
#include "engine/scene/scene.h"
#include "voxel/file/vox_writer.h"

inline constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A ".vox" file whose colours 1, 2 and 3 are red, green and blue.
inline std::string ModelFile(engine::Vec3i fileSize, const std::vector<VoxelEngine2::FileVoxel>& voxels) {
  using namespace VoxelEngine2;
  return VoxFile(SizeChunk(fileSize) + VoxelsChunk(voxels) + ColorsChunk({kRed, kGreen, kBlue}));
}

// The object must already have a MeshView whose mesh is set.
inline const engine::Mesh& MeshOf(const engine::SceneObject& object) {
  return *object.Require<engine::MeshView>().mesh;
}
