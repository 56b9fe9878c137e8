#pragma once

#include <memory>
#include <string>

#include "engine/rendering/material.h"
#include "voxel/extras/builders/cube_builder.h"

namespace text {

using VoxelEngine::VoxelInfo;

// On its first frame, builds one of the game's models out of cubes. The file's (x, y, z) becomes (x, z, -y).
class VoxeParse_test1 : public VoxelEngine::CubeBuilder {
 public:
  std::string name;                            // Of the model.
  std::shared_ptr<engine::Material> material;  // Shared by all cubes; each overrides its "_Color".

  // Does nothing when there is no such model. Throws a VoxError on a malformed file.
  void Parse();

  static void ChangeColor(engine::SceneObject& box, engine::Color color);

  void OnFirstFrame() override;

 private:
  void OnChunk(std::string_view id) override;
  void OnVoxels(std::span<const VoxelEngine2::FileVoxel> voxels) override;
  void Dress(engine::SceneObject& cube, const VoxelInfo& voxel, engine::Color color) override;
};

}  // namespace text
