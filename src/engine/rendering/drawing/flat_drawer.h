#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "engine/rendering/flat_geometry.h"
#include "engine/rendering/graphics_device.h"

namespace engine {

// Draws the flat geometry over a surface that shows the screen, with one call for each batch.
class FlatDrawer {
 public:
  explicit FlatDrawer(GraphicsDevice& device);

  // The pass that it hands to the device points at things of its own, which stay as they are until the next Draw.
  void Draw(const Surface& surface);

 private:
  void FillMesh(const FlatGeometry& geometry);

  GraphicsDevice& device_;
  std::shared_ptr<const Material> plainMaterial_;
  Mesh mesh_;
  // The batches' materials, and their textures as the calls' overrides.
  std::deque<std::pair<std::shared_ptr<const Material>, MaterialOverrides>> styles_;
};

}  // namespace engine
