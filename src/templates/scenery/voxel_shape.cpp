/*
 * Turns a ".vox" resource into a mesh with its own atlas texture, on the object that carries the
 * component. The work runs when the object is enabled, so `path`, `tint` and `castsShadows` must
 * be set before then; later changes to them have no effect here.
 */
#include "templates/scenery/voxel_shape.h"

#include "engine/core/log.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/mesh_view.h"
#include "engine/resources/assets.h"
#include "engine/scene/scene_object.h"
#include "voxel/diorama/diorama.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/look/voxel_materials.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;
using namespace VoxelEngine2;

namespace templates {

void VoxelShape::OnEnable() {
  // An object that is shown again keeps its first mesh. The view is added only once a grid has
  // been read, so a failed load is tried and logged again at the next enabling.
  if (Object().Get<MeshView>()) return;
  const auto file = Assets::Load<Blob>(path);
  VoxelParse reader;
  const VoxelGrid* grid = file ? reader.ParseInternal(file->Bytes()) : nullptr;
  if (!grid) return Log::Error("There is no shape \"{}\"", path);

  MeshView& view = Object().Add<MeshView>();
  auto [quads, atlas] = MeshPieceOverAtlas(*grid, reader.Colors());
  view.mesh = ToMesh(std::move(quads));
  view.material = Material::Of(shaders::kAtlasVoxels);
  view.material->SetTexture("_MainTex", std::make_shared<Texture>(std::move(atlas), Texture::Sampling::Exact));
  view.material->SetFloat("_CornerShade", kCornerShade);
  view.material->SetColor("_Color", tint);
  view.castsShadows = castsShadows;
}

}  // namespace templates
