#include "templates/scenery/voxel_shape.h"

#include "engine/core/log.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/mesh_view.h"
#include "engine/resources/assets.h"
#include "engine/scene/scene_object.h"
#include "voxel/diorama/diorama.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;
using namespace VoxelEngine2;

namespace templates {

void VoxelShape::OnEnable() {
  if (Object().Get<MeshView>()) return;
  const auto file = Assets::Load<Blob>(path);
  VoxelParse reader;
  const VoxelGrid* grid = file ? reader.ParseInternal(file->Bytes()) : nullptr;
  if (!grid) return Log::Error("There is no shape \"{}\"", path);

  MeshView& view = Object().Add<MeshView>();
  if (castsShadows) {
    auto [quads, shape] = MeshPieceAndShape(*grid, reader.Colors());
    view.mesh = ToMesh(std::move(quads));
    view.shadowMesh = ToShape(std::move(shape));
  } else {
    view.mesh = ToMesh(MeshPiece(*grid, reader.Colors()));
  }
  view.material = Material::Of(shaders::kStandard);
  view.material->SetColor("_Color", tint);
  view.castsShadows = castsShadows;
}

}  // namespace templates
