#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace host {

// Feeds the desktop's mouse, touch screen and keys to the engine as a phone's touches and keys.
//
// The left button is the first finger. Pressed with Ctrl it brings a second finger for a pinch, which only the mouse's
// way across works: to the right the two spread, to the left they close in, and up or down does nothing. Pressed with
// Shift it brings one that moves along with the first. What the press brought stays until the button is let go.
class DesktopInput {
 public:
  // `windowSize` is in the units of the mouse's events. Events of other kinds are ignored.
  void Feed(const SDL_Event& event, engine::Vec2i windowSize);

  // To be called before each frame. A notch of the wheel reaches the game spread over a few frames, because the game
  // zooms for as long as the wheel turns, however far that is.
  void TurnWheel(float frameSeconds);

  // Forgets what is held down, when the engine has cancelled the touches and their ends may never be told.
  void Release();

 private:
  // The fingers that the mouse plays from a press on, in screen points.
  class MouseHand {
   public:
    enum class Kind { OneFinger, Pinch, Alongside };
    MouseHand() = default;
    // The press has to be on the screen. So is each finger there when it comes down.
    MouseHand(Kind kind, engine::Vec2 press, engine::Vec2 screen);

    struct Fingers {
      engine::Vec2 first;
      std::optional<engine::Vec2> second;
    };
    Fingers At(engine::Vec2 mouse) const;

   private:
    Kind kind_ = Kind::OneFinger;
    engine::Vec2 press_{0};
    // From the second finger to the first at the press.
    engine::Vec2 gap_{0};
  };

  void PressMouse(engine::Vec2 point);
  void FeedMouse(engine::TouchPhase phase, engine::Vec2 point);
  void FeedFinger(const SDL_TouchFingerEvent& event, engine::Vec2 point);

  float wheelNotchesLeft_ = 0;
  bool isMouseDown_ = false;
  MouseHand hand_;
  // The touch screen's fingers by the number that the engine knows them by.
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace host
