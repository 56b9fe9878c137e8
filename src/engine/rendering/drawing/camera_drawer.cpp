/*
 * Builds one pass for each camera: the mesh views are collected first, then turned into either
 * depth calls or colour calls, and the finished pass goes to the device. The calls hold bare
 * pointers to spare meshes, line materials and depth ranges that the drawer owns, and these pile
 * up from one camera to the next. Recycle must therefore wait until the device is done with the
 * passes, since the next Draw fills the same meshes anew.
 */
#include "engine/rendering/drawing/camera_drawer.h"

#include <numeric>

#include "engine/core/failure.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/line_painter.h"
#include "engine/rendering/particle_effect.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// What a light of intensity 1 adds to the ambient light on a face that it meets head on.
constexpr float kSunShare = 0.32f;

}  // namespace

CameraDrawer::CameraDrawer(GraphicsDevice& device)
    : device_(device),
      depthMaterial_(Material::Of(shaders::kDepth)),
      particleMaterial_(Material::Of(shaders::kParticles)) {}

// The meshes themselves stay, and only the count goes back to zero; the materials and ranges are
// let go, so a pass recorded before this call must not be played after it.
void CameraDrawer::Recycle() {
  meshesInUse_ = 0;
  lineMaterials_.clear();
  depthRanges_.clear();
}

void CameraDrawer::Draw(const Camera& camera, const Surface& surface, float aspect) {
  RenderPass pass{.surface = surface,
                  .clearsDepth = camera.clearMode != ClearMode::Nothing,
                  .view = camera.ViewMatrix(),
                  .projection = camera.ProjectionMatrix(aspect)};
  ViewCalls views = CollectViews(camera, pass.view, pass.projection);
  if (camera.drawsDepth) {
    AddDepths(camera, std::move(views), pass);
  } else {
    AddColors(camera, aspect, std::move(views), pass);
  }
  device_.Draw(pass);
}

void CameraDrawer::AddDepths(const Camera& camera, ViewCalls views, RenderPass& pass) {
  // The calls below keep the address of this entry. A deque leaves its elements in place when it
  // grows at the end, so the ranges of earlier cameras stay valid too.
  const MaterialOverrides& range =
      depthRanges_.emplace_back(MaterialOverrides{{"_Near", camera.nearPlane}, {"_Far", camera.farPlane}});
  // White stands for the far plane, so pixels that no mesh covers read as farthest away. The
  // depths are cleared whatever the camera's clear mode.
  pass.clearColor = kWhite;
  pass.clearsDepth = true;
  for (const DrawCall& call : views.opaque)
    pass.calls.push_back({call.mesh, depthMaterial_.get(), call.matrix, &range});
}

void CameraDrawer::AddColors(const Camera& camera, float aspect, ViewCalls views, RenderPass& pass) {
  if (camera.ClearsColor()) pass.clearColor = camera.background;
  // With no mesh in view there is nothing to light, so the shadow map is not brought up to date
  // for this camera either.
  if (!views.opaque.empty() || !views.transparent.empty()) pass.lighting = Illuminate(std::move(views.casters));
  pass.calls = std::move(views.opaque);
  AddSky(camera, aspect, pass);
  // The sky is already in the list by now, so transparent meshes can blend over it.
  pass.calls.insert(pass.calls.end(), views.transparent.begin(), views.transparent.end());
  AddParticles(camera, aspect, pass);
  AddLines(camera, pass);
}

Lighting CameraDrawer::Illuminate(std::vector<Mesh::Piece> casters) {
  const Environment& environment = Environment::Current();
  Lighting lighting{.ambient = environment.ambient};
  if (environment.hasFog) lighting.fog = {environment.fogColor, environment.fogStart, environment.fogEnd};
  if (const Light* light = Light::Shining()) {
    lighting.sun = light->color * (light->intensity * kSunShare);
    // The light shines along its forward axis, and the negated axis points back to it.
    lighting.towardsSun = -light->Object().Forward();
    if (light->shadows != Shadows::None) lighting.shadow = shadowMap_.Update(device_, *light, std::move(casters));
  }
  return lighting;
}

void CameraDrawer::AddSky(const Camera& camera, float aspect, RenderPass& pass) {
  const Material* sky = Environment::Current().sky.get();
  if (camera.clearMode != ClearMode::Sky || !IsUsable(sky)) return;
  // An orthographic camera would see one point of the sky, so it borrows the field of view.
  const Vec3 spread(Vec2(aspect, 1) * std::tan(glm::radians(camera.fieldOfView) / 2), 0);
  std::vector<Vec3> corners{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  std::vector<Vec3> directions = corners;
  // With a field of view of 60 and an aspect of 16:9, spread is about (1.03, 0.58, 0), so the
  // corner (1, 1, 0) gives that offset plus kForward, turned with the camera.
  for (Vec3& direction : directions) direction = camera.Object().Rotation() * (direction * spread + kForward);
  std::vector<std::uint32_t> indices;
  AppendQuadIndices(indices, 0);
  Mesh& mesh = SpareMesh();
  mesh.SetPositions(std::move(corners));
  // The normals carry directions of view here. They are not brought to length 1, because only then
  // does blending evenly between the corners give the right direction at each point of the quad.
  mesh.SetNormals(std::move(directions));
  mesh.SetIndices(std::move(indices));
  pass.calls.push_back({&mesh, sky});
}

void CameraDrawer::AddParticles(const Camera& camera, float aspect, RenderPass& pass) {
  for (const ParticleEffect* effect : ParticleEffect::Live()) {
    if (effect->ParticleCount() == 0 || !camera.Sees(effect->Object().Layer())) continue;
    const float distance = (camera.nearPlane + camera.farPlane) / 2;
    // Places the effect's mesh halfway between the planes, scaled by half the height of the view
    // there, so that y from -1 to 1 spans the view. Planes at 0.3 and 1000 give a distance of
    // 500.15.
    const Mat4 acrossView = Compose(kForward * distance, kNoRotation, Vec3(camera.HalfExtent(distance, aspect).y));
    Mesh& mesh = SpareMesh();
    effect->BuildMesh(aspect, mesh);
    // The placement is in the camera's space, and the inverse view leads from there to the world,
    // as a call's matrix must.
    pass.calls.push_back({&mesh, particleMaterial_.get(), glm::inverse(pass.view) * acrossView});
  }
}

void CameraDrawer::AddLines(const Camera& camera, RenderPass& pass) {
  for (LinePainter* painter : LinePainter::Live()) {
    if (!camera.Sees(painter->Object().Layer())) continue;
    Lines lines;
    // The result is assigned only once the painter returns, so a painter that fails leaves the
    // lines empty and is skipped below.
    Guard("drawing lines", [&] { lines = painter->OnDrawLines(camera); });
    if (lines.points.empty() || !IsUsable(lines.material.get())) continue;
    std::vector<std::uint32_t> indices(lines.points.size());
    std::iota(indices.begin(), indices.end(), 0);
    Mesh& mesh = SpareMesh();
    mesh.SetPositions(std::move(lines.points));
    // A spare mesh may have held other geometry before, whose colours would otherwise remain.
    mesh.SetColors({});
    mesh.SetIndices(std::move(indices), Mesh::Topology::Lines);
    // The shared pointer kept here holds the material alive until Recycle, even if the painter
    // drops it.
    pass.calls.push_back({&mesh, lineMaterials_.emplace_back(lines.material).get(), lines.matrix});
  }
}

Mesh& CameraDrawer::SpareMesh() {
  if (meshesInUse_ == spareMeshes_.size()) spareMeshes_.emplace_back().MarkOftenChanged();
  return spareMeshes_[meshesInUse_++];
}

}  // namespace engine
