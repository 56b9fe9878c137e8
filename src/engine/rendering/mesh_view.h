#pragma once

#include <memory>

#include "engine/rendering/listed.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"

namespace engine {

// Shows a mesh with a material at its object's place. While it is disabled or inactive it costs nothing per frame.
class MeshView : public Listed<MeshView> {
 public:
  // Both may be shared with other views. Nothing is drawn while either is missing or destroyed.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  MaterialOverrides overrides;
  bool castsShadows = true;
  // Casts the shadow in place of the mesh when it is set: the same shape from fewer triangles, since a shadow map is
  // drawn again each time a caster moves.
  std::shared_ptr<Mesh> shadowMesh;

  // The material, after replacing it with a copy if anything else holds it. Throws when there is none.
  Material& OwnMaterial();

  // The box around the mesh in the world, also while the view is off; without a mesh, the object's position.
  Bounds WorldBounds() const;
};

}  // namespace engine
