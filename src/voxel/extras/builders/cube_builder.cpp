/*
 * Turns the voxels that a derived reader has sorted by height into cube objects, and logs the
 * file's colours. The layers are kept after a build, so a second GenerateBox() makes all the cubes
 * again under another root.
 */
#include "voxel/extras/builders/cube_builder.h"

#include "engine/core/log.h"
#include "engine/rendering/shapes.h"

using namespace engine;

namespace VoxelEngine {

void CubeBuilder::GenerateBox() {
  SceneObject& root = SceneObject::Create("boxRoot");
  if (count >= 0) return;
  for (const auto& [y, layer] : sortBoxs) {
    for (const VoxelInfo& voxel : layer) {
      SceneObject& cube = CreateShape(Shape::Cube, &root);
      cube.SetLocalPosition(Vec3(voxel.x, voxel.y, voxel.z));
      Dress(cube, voxel, Colors().at(voxel.colorIndex));
    }
  }
}

void CubeBuilder::OnColors() {
  for (size_t entry = 0; entry < Colors().size(); ++entry) {
    const VoxelPattle color = VoxelPattle::From(Colors()[entry]);
    // The set outlives the call, so a colour is logged just once, with the first entry that holds
    // it.
    if (!loggedColors_.insert(color).second) continue;
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
    Log::Info("<color=#{0}>在调色板{1}位置获取颜色</color>", hex, entry);
  }
}

}  // namespace VoxelEngine
