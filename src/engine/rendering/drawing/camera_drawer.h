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

  void Draw(const Camera& camera, const Surface& surface, float aspect);

 private:
  void AddDepths(const Camera& camera, ViewCalls views, RenderPass& pass);
  void AddColors(const Camera& camera, float aspect, ViewCalls views, RenderPass& pass);
  Lighting Illuminate(std::vector<Mesh::Piece> casters);
  void AddSky(const Camera& camera, float aspect, RenderPass& pass);
  void AddParticles(const Camera& camera, float aspect, RenderPass& pass);
  void AddLines(const Camera& camera, RenderPass& pass);

  // A mesh for geometry that lasts one pass. They are used again, so that the device can keep its buffers.
  Mesh& SpareMesh();

  GraphicsDevice& device_;
  ShadowMap shadowMap_;
  std::shared_ptr<Material> depthMaterial_;
  std::shared_ptr<Material> particleMaterial_;
  Mesh skyMesh_;
  std::deque<Mesh> spareMeshes_;
  size_t meshesInUse_ = 0;
  std::vector<std::shared_ptr<const Material>> lineMaterials_;
};

}  // namespace engine
