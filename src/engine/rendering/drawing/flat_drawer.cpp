/*
 * Asks the interface for its geometry, copies all of it into one mesh and draws that in a single
 * pass, where each batch is a call on its own stretch of the indices. The mesh and the styles are
 * refilled by each Draw, so the pass before must have been played by then.
 */
#include "engine/rendering/drawing/flat_drawer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/device.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/drawing/visible_views.h"

namespace engine {

FlatDrawer::FlatDrawer(GraphicsDevice& device) : device_(device), plainMaterial_(Material::Of(shaders::kInterface)) {
  mesh_.MarkOftenChanged();
}

void FlatDrawer::Draw(const Surface& surface) {
  const Vec2 screen = Device::Screen();
  FlatGeometry geometry;
  // Set before the source runs, which may depend on it: a viewport 1920 wide over a screen of 960
  // gives 2.
  geometry.pixelsPerPoint = surface.viewport.Width() / screen.x;
  if (FlatGeometry::source) FlatGeometry::source(geometry);
  FillMesh(geometry);
  styles_.clear();
  if (!mesh_.IsDrawable()) return;

  RenderPass pass{.surface = surface, .projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y)};
  IndexRange range;
  for (const auto& [style, indexCount] : geometry.batches) {
    // Each batch starts where the last one ended: counts of 6 and 3 give the indices 0 to 5, then
    // 6 to 8.
    range = {range.first + range.count, static_cast<size_t>(indexCount)};
    // The call points at these overrides, and a deque does not move them when later batches are
    // added.
    const auto& [material, overrides] =
        styles_.emplace_back(style.material, MaterialOverrides{{"_MainTex", style.texture}});
    pass.calls.push_back({.mesh = &mesh_,
                          .material = IsUsable(material.get()) ? material.get() : plainMaterial_.get(),
                          .overrides = &overrides,
                          .range = range});
  }
  device_.Draw(pass);
}

void FlatDrawer::FillMesh(const FlatGeometry& geometry) {
  std::vector<Vec3> positions;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  for (const FlatGeometry::Vertex& vertex : geometry.vertices) {
    positions.emplace_back(vertex.position, 0);
    uv.push_back(vertex.uv);
    colors.push_back(vertex.color);
  }
  mesh_.SetPositions(std::move(positions));
  mesh_.SetUv(std::move(uv));
  mesh_.SetColors(std::move(colors));
  mesh_.SetIndices(geometry.indices);
}

}  // namespace engine
