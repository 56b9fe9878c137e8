#pragma once

#include <deque>
#include <memory>

#include "engine/rendering/camera.h"
#include "engine/rendering/drawing/shadow_map.h"
#include "engine/rendering/drawing/visible_views.h"
#include "engine/rendering/graphics_device.h"

namespace engine {

// Turns what a camera sees into a pass: opaque meshes, the sky, transparent meshes, particles and lines.
class CameraDrawer {
 public:
  explicit CameraDrawer(GraphicsDevice& device);

  // The pass that it hands to the device points at things of its own, which stay as they are until Recycle.
  void Draw(const Camera& camera, const Surface& surface, float aspect);
  void Recycle();

 private:
  void AddDepths(const Camera& camera, ViewCalls views, RenderPass& pass);
  void AddColors(const Camera& camera, float aspect, ViewCalls views, RenderPass& pass);
  Lighting Illuminate(std::vector<Mesh::Piece> casters);
  void AddSky(const Camera& camera, float aspect, RenderPass& pass);
  void AddParticles(const Camera& camera, float aspect, RenderPass& pass);
  void AddLines(const Camera& camera, RenderPass& pass);

  // A mesh for geometry that lasts until Recycle. They are used again, so that the device can keep its buffers, and a
  // picture like the last one gives the same meshes in the same order.
  Mesh& SpareMesh();

  GraphicsDevice& device_;
  ShadowMap shadowMap_;
  std::shared_ptr<Material> depthMaterial_;
  std::shared_ptr<Material> particleMaterial_;
  std::deque<Mesh> spareMeshes_;
  size_t meshesInUse_ = 0;
  std::vector<std::shared_ptr<const Material>> lineMaterials_;
  // The depth pictures' near and far planes, one set for each such pass.
  std::deque<MaterialOverrides> depthRanges_;
};

}  // namespace engine
