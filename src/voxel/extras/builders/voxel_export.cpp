/*
 * Reads a model and builds its mesh in one go, then lets the caller turn it upright under another
 * object. AdjustPos() does nothing until there is a root to move.
 */
#include "voxel/extras/builders/voxel_export.h"

#include "voxel/extras/builders/milestone.h"

using namespace engine;

namespace VoxelEngine2 {

void VoxelExport::ParseInternal(std::optional<std::string_view> bytes) {
  if (!bytes) return;
  voxelParse.ParseInternal(bytes);
  LogMilestone();
  GenerateVoxelUnLimit();
}

void VoxelExport::AdjustPos(Vec3 /*position*/, const SceneObject& boxParent, SceneObject& box) {
  SceneObject* root = Root();
  if (!root) return;
  root->SetLocalPosition(boxParent.Position() + Vec3(0, -0.5f, 0.5f - boxCenterPos.z));
  root->SetLocalRotation(FromEuler({0, 90, 0}));
  root->SetLocalScale({-1, 1, 1});
  // Keep::Local carries over the position, rotation and scale set above as they are, so from here
  // on they count from `box`.
  root->SetParent(&box, Keep::Local);
}

}  // namespace VoxelEngine2
