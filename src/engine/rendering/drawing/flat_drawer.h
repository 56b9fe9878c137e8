#pragma once

#include <memory>

#include "engine/rendering/flat_geometry.h"
#include "engine/rendering/graphics_device.h"

namespace engine {

// Draws the flat geometry over a surface that shows the screen, with one call for each batch.
class FlatDrawer {
 public:
  explicit FlatDrawer(GraphicsDevice& device);

  void Draw(const Surface& surface);

 private:
  void FillMesh(const FlatGeometry& geometry);

  GraphicsDevice& device_;
  std::shared_ptr<const Material> plainMaterial_;
  Mesh mesh_;
};

}  // namespace engine
