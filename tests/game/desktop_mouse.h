#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "drive/driver.h"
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
  // Takes that many steps from `from`, not there, each in a frame of its own, and gives what `measure` finds after
  // each.
  std::vector<float> Walk(drive::Driver& driver, engine::Vec2 from, engine::Vec2 step, int steps,
                          const std::function<float()>& measure);

 private:
  void Feed(SDL_Event event, engine::Vec2 point);

  host::DesktopInput input_;
};
