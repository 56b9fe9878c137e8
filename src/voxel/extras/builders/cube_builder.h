#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "voxel/file/vox_chunk_reader.h"

namespace VoxelEngine {

using VoxelEngine2::VoxelPattle;

// One voxel as read, in the builder's own axes.
struct VoxelInfo {
  int x = 0, y = 0, z = 0;
  int colorIndex = 0;
};

// The base of the components that read a ".vox" file's voxels and make a cube object for each.
class CubeBuilder : public engine::Component, public VoxelEngine2::VoxChunkReader {
 public:
  // Layers are built only while this is negative.
  int count = -1;

  void AddSortedBox(int y, VoxelInfo voxel) { sortBoxs[y].push_back(voxel); }

  // Makes a new "boxRoot" at the origin, and under it the cubes of all voxels read so far, lowest y first.
  void GenerateBox();

 protected:
  // Makes a plain cube look like the voxel.
  virtual void Dress(engine::SceneObject& cube, const VoxelInfo& voxel, engine::Color color) = 0;

 private:
  void OnColors() override;

  std::map<int, std::vector<VoxelInfo>> sortBoxs;
  std::set<VoxelPattle> loggedColors_;
};

}  // namespace VoxelEngine
