#include "engine/rendering/drawing/flat_drawer.h"

#include <deque>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/device.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/drawing/visible_views.h"

namespace engine {
namespace {

Rect ToPixels(const Rect& onScreen, const Rect& viewport) {
  const Vec2 scale = viewport.Size() / Vec2(Device::Screen());
  const Rect pixels{glm::round(viewport.min + onScreen.min * scale), glm::round(viewport.min + onScreen.max * scale)};
  return pixels.Intersection(viewport);
}

}  // namespace

FlatDrawer::FlatDrawer(GraphicsDevice& device) : device_(device), plainMaterial_(Material::Of(shaders::kInterface)) {
  mesh_.MarkOftenChanged();
}

void FlatDrawer::Draw(const Surface& surface) {
  const Vec2 screen = Device::Screen();
  FlatGeometry geometry;
  geometry.pixelsPerPoint = surface.viewport.Width() / screen.x;
  if (FlatGeometry::source) FlatGeometry::source(geometry);
  FillMesh(geometry);
  if (!mesh_.IsDrawable()) return;

  RenderPass pass{.surface = surface, .projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y)};
  std::deque<MaterialOverrides> textures;
  IndexRange range;
  for (const auto& [style, indexCount] : geometry.batches) {
    range = {range.first + range.count, static_cast<size_t>(indexCount)};
    DrawCall call{.mesh = &mesh_,
                  .material = IsUsable(style.material.get()) ? style.material.get() : plainMaterial_.get(),
                  .overrides = &textures.emplace_back(MaterialOverrides{{"_MainTex", style.texture}}),
                  .range = range};
    if (style.clip) call.clip = ToPixels(*style.clip, surface.viewport);
    if (!call.clip || !call.clip->IsEmpty()) pass.calls.push_back(call);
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
