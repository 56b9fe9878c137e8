/*
 * Finds the topmost canvas above an object, and fits root canvases to the screen by deriving their
 * scale from its width alone.
 */
#include "engine/ui/canvas.h"

#include "engine/device/device.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

constexpr float kDistanceFromCamera = 100;

}  // namespace

Canvas& Canvas::Root() {
  Canvas* above = Object().Parent() ? Object().Parent()->GetAbove<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

Vec2 RootCanvas::Size() { return Vec2(Device::Screen()) / PixelsPerUnit(); }

// A screen of 2160 by 4320 pixels has 2 pixels per unit, which makes Size 1080 by 2160.
float RootCanvas::PixelsPerUnit() { return Device::Screen().x / kWidth; }

void RootCanvas::OnEnable() {
  Roster<RootCanvas>::Join(*this);
  FitScreen();
}

void RootCanvas::OnDisable() { Roster<RootCanvas>::Leave(*this); }

void RootCanvas::FitScreen() {
  Object().Rectangle().SetSize(Size());
  if (!camera) return;
  camera->isOrthographic = true;
  // The orthographic size is half the visible height, so 2160 units need 1080.
  camera->orthographicSize = Size().y / 2;
  Object().SetPosition(camera->Object().Position() + camera->Object().Forward() * kDistanceFromCamera);
}

}  // namespace engine
