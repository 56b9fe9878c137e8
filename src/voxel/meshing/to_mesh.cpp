/*
 * Moves a SubMesh's vectors into a new engine mesh, either with colours, uv and normals or as bare
 * positions and triangles.
 */
#include "voxel/meshing/to_mesh.h"

#include <utility>

namespace VoxelEngine2 {

std::shared_ptr<engine::Mesh> ToMesh(SubMesh quads) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetPositions(std::move(quads.positions));
  mesh->SetIndices(std::move(quads.indices));
  mesh->SetColors(std::move(quads.colors));
  mesh->SetUv(std::move(quads.uv));
  // Quads share no vertices, so normals stay flat.
  mesh->ComputeNormals();
  return mesh;
}

std::shared_ptr<engine::Mesh> ToShape(SubMesh quads) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetPositions(std::move(quads.positions));
  mesh->SetIndices(std::move(quads.indices));
  return mesh;
}

}  // namespace VoxelEngine2
