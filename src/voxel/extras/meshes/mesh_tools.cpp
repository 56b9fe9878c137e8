/*
 * Merges the meshes of a subtree into one and makes spheres that mark vertices. A merge works the
 * world matrices into the vertices, so an object that shows the result must not move, turn or
 * scale it again.
 */
#include "voxel/extras/meshes/mesh_tools.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"

using namespace engine;

namespace VoxelEngine2 {

std::shared_ptr<Mesh> MergeMeshesBelow(SceneObject& root) {
  std::vector<Mesh::Piece> pieces;
  for (const MeshView* view : root.GetAllBelow<MeshView>()) {
    pieces.push_back({view->mesh.get(), view->Object().WorldMatrix()});
  }
  return std::make_shared<Mesh>(Mesh::Merge(pieces));
}

void ReplaceChildrenWithMerged(SceneObject& root, std::shared_ptr<Material> material) {
  MeshView& view = root.GetOrAdd<MeshView>();
  view.mesh = MergeMeshesBelow(root);
  view.material = std::move(material);
  // This has to follow the merge, which takes active objects only.
  for (SceneObject& child : root.Children()) child.SetActive(false);
  // The vertices already contain the root's old position, which would otherwise be added twice.
  root.SetPosition(Vec3(0));
}

SceneObject& CreateVertexMarker(int index, Vec3 position) {
  constexpr float kMarkerSize = 0.1f;
  SceneObject& marker = CreateShape(Shape::Sphere);
  marker.SetName(std::to_string(index));
  marker.SetLocalScale(Vec3(kMarkerSize));
  marker.SetPosition(position);
  return marker;
}

}  // namespace VoxelEngine2
