/*
 * Turns the live cameras into frames on the window and into pictures. DrawFrame, CaptureScreen and
 * DrawCamera each begin the drawers, send their passes to the frame record, which takes the
 * graphics device's place for them, and finish by playing or showing it. Reset creates the drawers
 * if the platform has a device at that moment; without them nothing is drawn, and reading a target
 * gives black.
 */
#include "engine/rendering/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/device/device.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/drawing/camera_drawer.h"
#include "engine/rendering/drawing/flat_drawer.h"
#include "engine/rendering/drawing/frame_record.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/shapes.h"
#include "engine/resources/assets.h"

namespace engine {
namespace {

struct Drawers {
  explicit Drawers(GraphicsDevice& device) : record(device), cameras(record), flat(record) {}

  // Each of the renderer's ways of drawing begins with this, and ends by playing the record.
  void Begin() { cameras.Recycle(); }

  // Must stay the first member: the drawers are constructed from it, and members are built in the
  // order of their declaration.
  FrameRecord record;
  CameraDrawer cameras;
  FlatDrawer flat;
};

// There while the platform has a device.
std::optional<Drawers> drawers;

GraphicsDevice& Graphics() { return drawers->record; }

Surface WholeOf(const RenderTarget& target) { return {&target, {Vec2(0), target.Size()}}; }

void ClearToBlack(const Surface& surface) {
  Graphics().Draw({.surface = surface, .clearColor = kBlack, .clearsDepth = true});
}

void DrawInto(const Camera& camera, const RenderTarget& target) {
  Graphics().ReleaseUnused();
  const Vec2 size = target.Size();
  drawers->cameras.Draw(camera, WholeOf(target), size.x / size.y);
}

// Draws the cameras that have targets of their own, and gives the others in their order.
std::vector<Camera*> DrawTargetCameras() {
  std::vector<Camera*> cameras(Camera::Live().begin(), Camera::Live().end());
  // Cameras of equal order keep the list's order, which is the same in every run.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  for (const Camera* camera : cameras) {
    if (camera->target) DrawInto(*camera, *camera->target);
  }
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
  return cameras;
}

void DrawScreen(const Surface& surface) {
  Graphics().ReleaseUnused();
  // Targets are drawn first, so that they are up to date when the screen's cameras show them.
  const std::vector<Camera*> cameras = DrawTargetCameras();
  // Nothing shows of the cameras before the last one that clears.
  const auto lastClearing = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::ClearsColor));
  const bool isCleared = lastClearing != cameras.rend();
  if (!isCleared) ClearToBlack(surface);
  // base() points one past the camera that was found, hence the - 1: of three cameras with only
  // the second clearing, the second and third are drawn.
  for (const Camera* camera : std::span(isCleared ? lastClearing.base() - 1 : cameras.begin(), cameras.end())) {
    drawers->cameras.Draw(*camera, surface, camera->Aspect());
  }
  // Comes last, so that it lies over the cameras' pictures.
  drawers->flat.Draw(surface);
}

}  // namespace

bool Renderer::DrawFrame(Vec2i windowSize) {
  const Rect window{Vec2(0), windowSize};
  const Rect screen = Letterbox(windowSize);
  if (!drawers || screen.IsEmpty()) return false;
  drawers->Begin();
  // Blackens the bars beside the screen, which DrawScreen does not reach.
  if (screen != window) ClearToBlack({.viewport = window});
  DrawScreen({.viewport = screen});
  return drawers->record.ShowOnWindow();
}

void Renderer::ForgetWindowPicture() {
  if (drawers) drawers->record.ForgetShown();
}

Rect Renderer::Letterbox(Vec2i windowSize) {
  const Vec2 screen = Device::Screen();
  // A screen of 1600 by 900 in a window of 800 by 600 has room (0.5, 0.667), so its size becomes
  // 800 by 450 and its corner (0, 75).
  const Vec2 room = Vec2(windowSize) / screen;
  const Vec2i size = glm::round(screen * std::min(room.x, room.y));
  const Vec2i corner = (windowSize - size) / 2;
  return {corner, corner + size};
}

Picture Renderer::CaptureScreen() { return CaptureScreen(Device::Screen()); }

Picture Renderer::CaptureScreen(Vec2i size) {
  const RenderTarget target(size);
  if (drawers) {
    drawers->Begin();
    DrawScreen(WholeOf(target));
    drawers->record.Play();
  }
  return Read(target);
}

void Renderer::DrawCamera(const Camera& camera, const RenderTarget& target) {
  if (!drawers) return;
  drawers->Begin();
  DrawInto(camera, target);
  drawers->record.Play();
}

Picture Renderer::Capture(const Camera& camera, Vec2i size) {
  const RenderTarget target(size);
  DrawCamera(camera, target);
  return Read(target);
}

Picture Renderer::Read(const RenderTarget& target) {
  return drawers ? drawers->record.Read(target) : Picture(target.Size().x, target.Size().y, Color8::From(kBlack));
}

void Renderer::Reset() {
  Environment::Current() = {};
  shaders::RegisterBuiltIn();
  // The shaders are registered before this because the factory looks one up by name.
  Assets::Register(kDefaultMaterial, [] { return Material::Of(shaders::kStandard); });
  // Without this, the old drawers would stay when the platform has no device.
  drawers.reset();
  if (Platform::Current().graphics) drawers.emplace(*Platform::Current().graphics);
}

}  // namespace engine
