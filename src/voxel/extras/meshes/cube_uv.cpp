/*
 * Walks through a mesh's vertices once, logs the position, texture coordinates and normal of each,
 * and puts a marker at its position. The meshFilter must be set; a view without a mesh is passed
 * over.
 */
#include "voxel/extras/meshes/cube_uv.h"

#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "voxel/extras/meshes/mesh_tools.h"

using namespace engine;

namespace {

// One entry of a channel as "(x, y)" or "(x, y, z)"; zero where the mesh has none.
template <class Vector>
std::string Describe(const std::vector<Vector>& channel, int index) {
  // A mesh may lack texture coordinates or normals, and then the channel is shorter than the
  // vertex count. The check keeps the read within it.
  const Vector value = index < std::ssize(channel) ? channel[index] : Vector(0);
  std::vector<float> parts;
  for (int i = 0; i < value.length(); ++i) parts.push_back(value[i]);
  return fmt::format("({:.1f})", fmt::join(parts, ", "));
}

}  // namespace

void CubeUV::OnFirstFrame() {
  const std::shared_ptr<const Mesh> mesh = meshFilter->mesh;
  if (!mesh) return;
  for (int i = 0; i < mesh->VertexCount(); ++i) {
    Log::Info("顶点{0}", Describe(mesh->Positions(), i));
    Log::Info("UV{0}", Describe(mesh->Uv(), i));
    Log::Info("法线{0}", Describe(mesh->Normals(), i));
    CreateIns(i, mesh->Positions()[i]);
  }
}

void CubeUV::CreateIns(int index, Vec3 position) { VoxelEngine2::CreateVertexMarker(index, position); }
