#pragma once

#include <SDL.h>

#include "engine/core/math.h"
#include "host/window/desktop_input.h"

// The desktop's mouse as the window hands it to the game, in a window the size of the screen. Points are the screen's,
// from the bottom left; they may lie beyond it, where a held button still follows the mouse.
class DesktopMouse {
 public:
  // With these keys held, as the press finds them.
  void Press(engine::Vec2 point, SDL_Keymod keys = KMOD_NONE);
  void MoveTo(engine::Vec2 point);
  void Lift(engine::Vec2 point);

 private:
  void Feed(SDL_Event event, engine::Vec2 point);

  host::DesktopInput input_;
};
