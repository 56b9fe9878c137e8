#pragma once

#include "engine/core/ref.h"
#include "engine/rendering/mesh_view.h"

// On its first frame, logs every vertex of a mesh and marks it, taking the mesh's coordinates as the world's.
class CubeUV : public engine::Component {
 public:
  engine::Ref<engine::MeshView> meshFilter;

  static void CreateIns(int index, engine::Vec3 position);

  void OnFirstFrame() override;
};
