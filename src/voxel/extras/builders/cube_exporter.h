#pragma once

#include "voxel/extras/builders/cube_builder.h"
#include "voxel/grid/voxel_grid.h"
#include "voxel/meshing/voxel_helper.h"

namespace VoxelEngine {

// The plain mesher: one piece, x outermost, without darkened corners or texture coordinates.
class VoxelHelper : private VoxelEngine2::VoxelHelper {
  using Base = VoxelEngine2::VoxelHelper;

 public:
  using Base::Base;
  using Base::BuildBlock;
  using Base::BuildFace;
  using Base::CheckNeedBuildFace;
  using Base::paintCol;

  static VoxelEngine2::SubMesh BuildChunk(const VoxelEngine2::VoxelGrid& grid, const VoxelEngine2::Palette& palette);
};

// Builds the chunks that it has been given as cubes or as one mesh, in the file's own axes. It walks no file: the
// caller hands each chunk to the reader of its kind.
class VoxelExport : public CubeBuilder {
 public:
  // One mesh for the MeshView of its own object, which it adds when there is none.
  void GenerateMap();

  void Parse() {}
  void TestParse() {}

 private:
  void OnSize(engine::Vec3i fileSize) override;
  void OnVoxels(std::span<const VoxelEngine2::FileVoxel> voxels) override;
  void Dress(engine::SceneObject& cube, const VoxelInfo& voxel, engine::Color color) override;

  VoxelEngine2::VoxelGrid allBlocks;  // One cell larger than the model on every axis.
};

}  // namespace VoxelEngine
