/*
 * Binds a mesh of quads to its scene object and to the channels that change it in place.
 */
#include "voxel/model/painted_chunk.h"

#include <utility>

#include "engine/rendering/mesh_view.h"

using namespace engine;

namespace VoxelEngine2 {

// The channels take the mesh from the parameter, so they must be declared before the member it is
// moved into.
PaintedChunk::PaintedChunk(SceneObject& go, std::shared_ptr<Mesh> mesh)
    : colors(*mesh, &Mesh::EditColors),
      uv(*mesh, &Mesh::EditUv),
      uv2(*mesh, &Mesh::EditUv2),
      go(go),
      mesh(std::move(mesh)) {}

PaintedChunk PaintedChunk::Create(SceneObject& go, std::shared_ptr<Mesh> mesh) {
  mesh->SetUv2(std::vector(mesh->VertexCount(), Vec2(0)));
  mesh->MarkOftenChanged();
  go.Require<MeshView>().mesh = mesh;
  return {go, std::move(mesh)};
}

void PaintedChunk::Destroy() {
  mesh->Destroy();
  if (go) go->Destroy();
}

}  // namespace VoxelEngine2
