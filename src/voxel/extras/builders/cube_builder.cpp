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
    const Color8 color = Color8::From(Colors()[entry]);
    if (!loggedColors_.insert(color).second) continue;
    Log::Info("<color=#{:02X}{:02X}{:02X}{:02X}>在调色板{}位置获取颜色</color>", color.r, color.g, color.b, color.a,
              entry);
  }
}

}  // namespace VoxelEngine
