#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace host {

// Feeds the desktop's mouse, touch screen and keys to the engine as a phone's touches and keys.
//
// The left button is the first finger. Pressed with Ctrl it brings a second finger, mirrored through a point beside
// the press, so that dragging right spreads the two and dragging left pinches them; with Shift, one that moves along.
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
  // The second finger is at `origin + mouse * direction`.
  struct SecondFinger {
    engine::Vec2 origin;
    float direction;
  };

  void PressMouse(engine::Vec2 point);
  void FeedMouse(engine::TouchPhase phase, engine::Vec2 point);
  void FeedFinger(const SDL_TouchFingerEvent& event, engine::Vec2 point);

  float wheelNotchesLeft_ = 0;
  bool isMouseDown_ = false;
  std::optional<SecondFinger> secondFinger_;
  // The touch screen's fingers by the number that the engine knows them by.
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace host
