#include "engine/rendering/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/device/device.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/drawing/camera_drawer.h"
#include "engine/rendering/drawing/flat_drawer.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/shapes.h"
#include "engine/resources/assets.h"

namespace engine {
namespace {

struct Drawers {
  explicit Drawers(GraphicsDevice& device) : cameras(device), flat(device) {}

  CameraDrawer cameras;
  FlatDrawer flat;
};

// There while the platform has a device.
std::optional<Drawers> drawers;

GraphicsDevice& Graphics() { return *Platform::Current().graphics; }

Surface WholeOf(const RenderTarget& target) { return {&target, {Vec2(0), target.Size()}}; }

void ClearToBlack(const Surface& surface) {
  Graphics().Draw({.surface = surface, .clearColor = kBlack, .clearsDepth = true});
}

// Draws the cameras that have targets of their own, and gives the others in their order.
std::vector<Camera*> DrawTargetCameras() {
  std::vector<Camera*> cameras(Camera::Live().begin(), Camera::Live().end());
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  for (const Camera* camera : cameras) {
    if (camera->target) Renderer::DrawCamera(*camera, *camera->target);
  }
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
  return cameras;
}

void DrawScreen(const Surface& surface) {
  Graphics().ReleaseUnused();
  const std::vector<Camera*> cameras = DrawTargetCameras();
  // Nothing shows of the cameras before the last one that clears.
  const auto lastClearing = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::ClearsColor));
  const bool isCleared = lastClearing != cameras.rend();
  if (!isCleared) ClearToBlack(surface);
  for (const Camera* camera : std::span(isCleared ? lastClearing.base() - 1 : cameras.begin(), cameras.end())) {
    drawers->cameras.Draw(*camera, surface, camera->Aspect());
  }
  drawers->flat.Draw(surface);
}

}  // namespace

void Renderer::DrawFrame(Vec2i windowSize) {
  const Rect window{Vec2(0), windowSize};
  const Rect screen = Letterbox(windowSize);
  if (!drawers || screen.IsEmpty()) return;
  if (screen != window) ClearToBlack({.viewport = window});
  DrawScreen({.viewport = screen});
}

Rect Renderer::Letterbox(Vec2i windowSize) {
  const Vec2 screen = Device::Screen();
  const Vec2 room = Vec2(windowSize) / screen;
  const Vec2i size = glm::round(screen * std::min(room.x, room.y));
  const Vec2i corner = (windowSize - size) / 2;
  return {corner, corner + size};
}

Picture Renderer::CaptureScreen() { return CaptureScreen(Device::Screen()); }

Picture Renderer::CaptureScreen(Vec2i size) {
  const RenderTarget target(size);
  if (drawers) DrawScreen(WholeOf(target));
  return Read(target);
}

void Renderer::DrawCamera(const Camera& camera, const RenderTarget& target) {
  if (!drawers) return;
  Graphics().ReleaseUnused();
  const Vec2 size = target.Size();
  drawers->cameras.Draw(camera, WholeOf(target), size.x / size.y);
}

Picture Renderer::Capture(const Camera& camera, Vec2i size) {
  const RenderTarget target(size);
  DrawCamera(camera, target);
  return Read(target);
}

Picture Renderer::Read(const RenderTarget& target) {
  return drawers ? Graphics().Read(target) : Picture(target.Size().x, target.Size().y, Color8::From(kBlack));
}

void Renderer::Reset() {
  Environment::Current() = {};
  shaders::RegisterBuiltIn();
  Assets::Register(kDefaultMaterial, [] { return Material::Of(shaders::kStandard); });
  drawers.reset();
  if (Platform::Current().graphics) drawers.emplace(Graphics());
}

}  // namespace engine
