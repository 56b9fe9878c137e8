/*
 * Keeps the voxels of a file in two forms: a grid, which GenerateMap() turns into one mesh, and
 * sorted layers, from which GenerateBox() makes cubes. The size has to arrive before the voxels,
 * since it makes the grid that they are set in, and the colours before either build.
 */
#include "voxel/extras/builders/cube_exporter.h"

#include <fmt/format.h>

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/mesh_view.h"
#include "voxel/file/voxel_checks.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;
using VoxelEngine2::FileVoxel;
using VoxelEngine2::SubMesh;
using VoxelEngine2::VoxelChecks;
using VoxelEngine2::VoxelGrid;

namespace VoxelEngine {

SubMesh VoxelHelper::BuildChunk(const VoxelGrid& grid, const VoxelEngine2::Palette& palette) {
  const VoxelHelper mesher(grid, palette);
  SubMesh quads;
  for (int x = 0; x < grid.Size().x; ++x) {
    for (int y = 0; y < grid.Size().y; ++y) {
      for (int z = 0; z < grid.Size().z; ++z) {
        if (mesher.ExistBlock({x, y, z})) mesher.BuildBlock({x, y, z}, quads);
      }
    }
  }
  // The inherited BuildBlock is shared with textured meshing, while this mesh is to carry no
  // coordinates.
  quads.uv.clear();
  return quads;
}

void VoxelExport::GenerateMap() {
  Object().GetOrAdd<MeshView>().mesh = ToMesh(VoxelHelper::BuildChunk(allBlocks, Colors()));
}

// A size of 16 gives 17 cells, 0 to 16. Each new size replaces the grid and its voxels, while the
// sorted layers go on growing.
void VoxelExport::OnSize(Vec3i fileSize) { allBlocks = VoxelGrid(fileSize + 1); }

void VoxelExport::OnVoxels(std::span<const FileVoxel> voxels) {
  VoxelChecks checks;
  for (const FileVoxel voxel : voxels) {
    const Vec3i cell = voxel.Position();
    checks.CheckRepeat(cell);
    // A voxel that fails the range check is left out of the mesh but still gets its cube.
    if (VoxelChecks::CheckRange(cell, allBlocks.Size())) allBlocks.Set(cell, voxel.ColorIndex());
    AddSortedBox(voxel.y, {voxel.x, voxel.y, voxel.z, voxel.ColorIndex()});
  }
}

void VoxelExport::Dress(SceneObject& cube, const VoxelInfo& voxel, Color color) {
  cube.SetName(fmt::format("{0},{1},{2}", voxel.x, voxel.y, voxel.z));
  MeshView& view = cube.Require<MeshView>();
  view.material = Material::Of(shaders::kDiffuse);
  view.material->SetColor("_Color", color);
}

}  // namespace VoxelEngine
