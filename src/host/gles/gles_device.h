/*
 * Keeps the GPU copies of assets, the shadow map and the counters together in one device. The
 * public calls reach the copies through the Bind overloads and ProgramFor, which make what is not
 * there yet. Only ReleaseUnused shrinks the caches; without it the copies of lost assets would
 * pile up.
 */
#pragma once

#include <map>

#include "engine/rendering/graphics_device.h"
#include "host/gles/gpu_cache.h"
#include "host/gles/gpu_mesh.h"
#include "host/gles/gpu_program.h"
#include "host/gles/gpu_surfaces.h"
#include "host/gles/shadow_backdrop.h"
#include "host/gles/statistics.h"

namespace host {

// Draws with OpenGL ES 3. Its context must be current for as long as the device exists.
class GlesDevice final : public engine::GraphicsDevice {
 public:
  GlesDevice();

  void Draw(const engine::RenderPass& pass) override;
  void DrawShadowMap(int size, std::span<const engine::Mesh::Piece> casters, std::optional<engine::Rect> area) override;
  engine::Picture Read(const engine::RenderTarget& target) override;
  void ReleaseUnused() override;

  Statistics GetStatistics() const;

 private:
  void BeginPass(const engine::RenderPass& pass);
  void Bind(const engine::RenderTarget* target);
  void Bind(const engine::Texture* texture);
  // Also sets the winding from the matrix, so it is needed for each placement of a mesh, not just
  // once for the mesh.
  GpuMesh& Bind(const engine::Mesh& mesh, const engine::Mat4& matrix);
  const GpuProgram& ProgramFor(const engine::Shader& shader, Variant variant);
  void Make(const engine::DrawCall& call, const engine::RenderPass& pass, const GpuProgram& program);
  void HandOverWhenDue();
  // Those of the casters that it is given true for.
  template <class Choice>
  void DrawCasters(std::span<const engine::Mesh::Piece> casters, Choice isDrawn);

  GpuCache<GpuMesh> meshes_;
  GpuCache<GpuTexture> textures_;
  // A shader has one program for each combination of fog and shadows that it has been drawn under.
  GpuCache<std::map<Variant, GpuProgram>> programs_;
  GpuCache<GpuTarget> targets_;
  GpuShadowMap shadowMap_;
  ShadowBackdrop shadowBackdrop_;
  Statistics statistics_;
  // What `drawnIndices` stood at when the last flush was made.
  size_t handedOverIndices_ = 0;

  // Bound in place of a null texture. It belongs to the device, as the caster shader does, so
  // ReleaseUnused does not drop their copies between frames.
  const engine::Texture white_;
  const engine::Shader casterShader_;
};

}  // namespace host
