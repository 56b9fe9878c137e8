/*
 * Loads a model's file and builds it out of cubes. WalkFile() calls back into OnChunk() and
 * OnVoxels(), which fill the base's layers, so GenerateBox() has to come after it. The milestones
 * in the log mark off the start, the end of reading and the building.
 */
#include "voxel/extras/builders/cube_loader.h"

#include "engine/core/log.h"
#include "engine/rendering/mesh_view.h"
#include "engine/resources/assets.h"
#include "voxel/extras/builders/milestone.h"
#include "voxel/file/voxel_checks.h"
#include "voxel/voxel_resources.h"

using namespace engine;
using namespace VoxelEngine2;

namespace text {

void VoxeParse_test1::OnFirstFrame() {
  LogMilestone();
  Parse();
}

void VoxeParse_test1::Parse() {
  const auto file = Assets::Load<Blob>(fmt::format("{}/{}", kVoxelModelFolder, name));
  if (!file) return;
  WalkFile(file->Bytes());
  LogMilestone();
  GenerateBox();
}

void VoxeParse_test1::OnChunk(std::string_view id) { Log::Info("正在解析{}", id); }

void VoxeParse_test1::OnVoxels(std::span<const FileVoxel> voxels) {
  VoxelChecks checks;
  for (const FileVoxel voxel : voxels) {
    // The file's z points up, so it becomes the layer's y: (2, 3, 5) turns into (2, 5, -3).
    const Vec3i at{voxel.x, voxel.z, -voxel.y};
    checks.CheckRepeat(at);
    AddSortedBox(at.y, {at.x, at.y, at.z, voxel.ColorIndex()});
  }
}

void VoxeParse_test1::Dress(SceneObject& cube, const VoxelInfo& /*voxel*/, Color color) {
  cube.Require<MeshView>().material = material;
  ChangeColor(cube, color);
}

void VoxeParse_test1::ChangeColor(SceneObject& box, Color color) {
  box.Require<MeshView>().overrides.SetColor("_Color", color);
}

}  // namespace text
