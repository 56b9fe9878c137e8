/*
 * Builds a new mesh on each call, vertices first and then the triangles that index them, and hands
 * it to the view even when it is empty.
 */
#include "voxel/extras/meshes/mesh_for_volume.h"

#include <utility>

#include "engine/scene/scene_object.h"

using namespace engine;

void MeshForvolume::Generate() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName("Procedural Grid");
  if (xSize > 0 && ySize > 0 && zSize > 0) {
    FillVertices(*mesh);
    FillTriangles(*mesh);
  }
  Object().Require<MeshView>().mesh = std::move(mesh);
}

std::vector<MeshView*> MeshForvolume::GetMesh() const { return Object().GetAllBelow<MeshView>(); }

void MeshForvolume::FillVertices(Mesh& mesh) const {
  std::vector<Vec3> vertices;
  std::vector<Vec2> UV;
  for (int y = 0; y <= ySize; ++y) {
    for (int x = 0; x <= xSize; ++x) {
      vertices.emplace_back(x, y, zSize - 1);
      UV.push_back(Vec2(x, y) / Vec2(xSize, ySize));
    }
  }
  // For 2 x 1 x 3 squares, the layer fills 6 of 24 vertices.
  vertices.resize(vertices.size() * (zSize + 1), Vec3(0));
  UV.resize(vertices.size(), Vec2(0));
  mesh.SetPositions(std::move(vertices));
  mesh.SetUv(std::move(UV));
}

void MeshForvolume::FillTriangles(Mesh& mesh) const {
  constexpr size_t kIndicesOfACube = 36;
  const std::uint32_t row = xSize + 1;
  std::vector<std::uint32_t> indices;
  for (int y = 0; y < ySize; ++y) {
    for (int x = 0; x < xSize; ++x) {
      const std::uint32_t corner = y * row + x;
      // Two triangles per square: with xSize = 2, the square at x = 1, y = 0 uses vertices 1, 4, 2
      // and 2, 4, 5.
      indices.insert(indices.end(), {corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
    }
  }
  // The added zeros form triangles whose corners are all vertex 0, so they cover no area.
  indices.resize(kIndicesOfACube * xSize * ySize * zSize);
  mesh.SetIndices(std::move(indices));
}
