/*
 * Plays a desktop mouse by building SDL events from screen points and feeding them to input_; a
 * press sets the modifier keys, which hold until the lift clears them.
 */
#include "game/desktop_mouse.h"

#include "engine/device/device.h"

using namespace engine;

void DesktopMouse::Press(Vec2 point, SDL_Keymod keys) {
  // Set before the event is fed, so the keys already count when the press is handled.
  SDL_SetModState(keys);
  Feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}}, point);
}

void DesktopMouse::MoveTo(Vec2 point) { Feed({.motion = {.type = SDL_MOUSEMOTION}}, point); }

void DesktopMouse::Lift(Vec2 point) {
  Feed({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}}, point);
  SDL_SetModState(KMOD_NONE);
}

std::vector<float> DesktopMouse::Walk(drive::Driver& driver, Vec2 from, Vec2 step, int steps,
                                      const std::function<float()>& measure) {
  std::vector<float> found;
  for (int taken = 1; taken <= steps; ++taken) {
    MoveTo(from + step * float(taken));
    // One frame per step, so that each measurement shows the effect of that step.
    driver.RunFrames();
    found.push_back(measure());
  }
  return found;
}

void DesktopMouse::Feed(SDL_Event event, Vec2 point) {
  // Points count y from the bottom and SDL from the top: on a screen 1920 high, y 1000 becomes
  // 920.
  const Vec2i pixel(point.x, Device::Screen().y - point.y);
  if (event.type == SDL_MOUSEMOTION) {
    event.motion.x = pixel.x;
    event.motion.y = pixel.y;
  } else {
    event.button.x = pixel.x;
    event.button.y = pixel.y;
  }
  input_.Feed(event, Device::Screen());
}
