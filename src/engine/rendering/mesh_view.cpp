/*
 * Gives a view sole use of its material before changing it, and works out its world bounds.
 */
#include "engine/rendering/mesh_view.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace engine {

Material& MeshView::OwnMaterial() {
  if (!material) throw std::logic_error("the view of \"" + Object().Name() + "\" has no material");
  // The view's own pointer counts as one.
  if (material.use_count() > 1) material = material->Copy();
  return *material;
}

Bounds MeshView::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

}  // namespace engine
