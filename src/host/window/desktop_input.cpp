#include "host/window/desktop_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/device.h"
#include "engine/rendering/renderer.h"

namespace host {
namespace {

using namespace engine;

constexpr int kMouseFinger = 0, kSecondMouseFinger = 1;
// How far from the first finger the second comes down, as a share of the screen's width: for a pinch across and as
// far up or down, and for a two-finger drag across.
constexpr float kPinchGap = 0.5f, kAlongsideGap = 0.1f;
// Pixels of a pinch's spread for each pixel that the mouse goes to the right.
constexpr float kSpreadPerPixel = 2;

// One notch takes this long; a spin of more than a few goes faster, so that it ends soon after the hand stops.
constexpr float kSecondsPerNotch = 0.06f, kNotchesAtEase = 2;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_a, Key::A}};

// The desktop's points count from the top left of the window.
Vec2 ToScreen(Vec2 windowPoint, Vec2i windowSize) {
  const Rect letterbox = Renderer::Letterbox(windowSize);
  const Vec2 fromBottom(windowPoint.x, windowSize.y - windowPoint.y);
  return (fromBottom - letterbox.min) / glm::max(letterbox.Size(), Vec2(1)) * Vec2(Device::Screen());
}

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, Device::Screen()}.Contains(point); }

// To the right the fingers spread by so many pixels for each of the mouse's. To the left each pixel narrows them by the
// same share, at the same pace at the press, so that they close in for as long as the mouse goes on and never meet.
float PinchSpread(float startSpread, float across) {
  return across >= 0 ? startSpread + kSpreadPerPixel * across
                     : startSpread * std::exp(kSpreadPerPixel * across / startSpread);
}

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (event.keysym.sym == code && !event.repeat) Input::FeedKey(key, event.state == SDL_PRESSED);
  }
}

}  // namespace

void DesktopInput::Feed(const SDL_Event& event, Vec2i windowSize) {
  const auto pixelCentre = [&](int x, int y) { return ToScreen(Vec2(x, y) + 0.5f, windowSize); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) PressMouse(pixelCentre(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      FeedMouse(TouchPhase::Moved, pixelCentre(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      FeedMouse(TouchPhase::Ended, pixelCentre(event.button.x, event.button.y));
      isMouseDown_ = false;
      break;
    case SDL_MOUSEWHEEL:
      wheelNotchesLeft_ += event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(event.tfinger, ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(windowSize), windowSize));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      FeedKey(event.key);
      break;
  }
}

void DesktopInput::TurnWheel(float frameSeconds) {
  const float most = frameSeconds / kSecondsPerNotch * std::max(std::abs(wheelNotchesLeft_) / kNotchesAtEase, 1.0f);
  const float notches = std::clamp(wheelNotchesLeft_, -most, most);
  wheelNotchesLeft_ -= notches;
  Input::FeedWheel(notches);
}

void DesktopInput::Release() {
  wheelNotchesLeft_ = 0;
  isMouseDown_ = false;
  fingers_.clear();
  for (const auto& [code, key] : kKeys) Input::FeedKey(key, false);
}

void DesktopInput::PressMouse(Vec2 point) {
  if (!IsOnScreen(point)) return;
  const SDL_Keymod modifiers = SDL_GetModState();
  using enum MouseHand::Kind;
  const MouseHand::Kind kind = modifiers & KMOD_CTRL ? Pinch : modifiers & KMOD_SHIFT ? Alongside : OneFinger;
  hand_ = MouseHand(kind, point, Vec2(Device::Screen()));
  isMouseDown_ = true;
  FeedMouse(TouchPhase::Began, point);
}

void DesktopInput::FeedMouse(TouchPhase phase, Vec2 point) {
  if (isMouseDown_) {
    const MouseHand::Fingers fingers = hand_.At(point);
    Input::FeedTouch(kMouseFinger, phase, fingers.first);
    if (fingers.second) Input::FeedTouch(kSecondMouseFinger, phase, *fingers.second);
  }
  Input::FeedHover(point);
}

DesktopInput::MouseHand::MouseHand(Kind kind, Vec2 press, Vec2 screen) : kind_(kind), press_(press) {
  // To the left, or to the right where that would miss the screen.
  if (kind == Kind::Alongside) {
    const float across = screen.x * kAlongsideGap;
    gap_ = {press.x < across ? -across : across, 0};
  }
  // Toward the middle both ways, so that the second finger lands on the screen wherever the first does; and far, for
  // the farther the two are apart, the farther they can close in.
  if (kind == Kind::Pinch) {
    gap_ = Vec2(press.x < screen.x / 2 ? -1 : 1, press.y < screen.y / 2 ? -1 : 1) * (screen.x * kPinchGap);
  }
}

DesktopInput::MouseHand::Fingers DesktopInput::MouseHand::At(Vec2 mouse) const {
  switch (kind_) {
    case Kind::OneFinger:
      return {mouse};
    case Kind::Alongside:
      return {mouse, mouse - gap_};
    case Kind::Pinch:
      break;
  }
  // The gap keeps its direction. Across, each finger takes half of its change, so that the two never move the same
  // way, which a scene takes for a drag. The first finger, which the game checks against its windows, keeps to the
  // height of the press, and the second closes the gap up or down.
  const float startSpread = glm::length(gap_);
  const Vec2 gap = gap_ * (PinchSpread(startSpread, mouse.x - press_.x) / startSpread);
  const Vec2 first(press_.x + (gap.x - gap_.x) / 2, press_.y);
  return {first, first - gap};
}

void DesktopInput::FeedFinger(const SDL_TouchFingerEvent& event, Vec2 point) {
  // A touch pad's fingers move the mouse instead.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
  TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
  if (slot == fingers_.end()) {
    if (event.type != SDL_FINGERDOWN || !IsOnScreen(point)) return;
    slot = std::ranges::find_if(fingers_, std::logical_not());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = event.fingerId;
    phase = TouchPhase::Began;
  }
  Input::FeedTouch(static_cast<int>(slot - fingers_.begin()), phase, point);
  if (phase == TouchPhase::Ended) slot->reset();
}

}  // namespace host
