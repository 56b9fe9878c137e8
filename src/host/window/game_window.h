#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/picture.h"
#include "engine/engine.h"
#include "host/audio/sdl_mixer.h"
#include "host/gles/gl_window.h"
#include "host/window/desktop_input.h"
#include "host/window/frame_pacer.h"

namespace host {

// The phone on the desktop: a resizable window that shows the game's screen, with its sound and its input.
// The game is paused while the window is minimised or has lost the focus.
class GameWindow {
 public:
  // Opens in the screen's shape, at a size that fits the desktop. Throws without a display or without OpenGL ES 3.
  GameWindow(const std::string& title, engine::Vec2i screen);

  // A platform that draws into this window and sounds through its mixer.
  engine::Platform MakePlatform();

  void SetIcon(const engine::Picture& icon);

  // Runs frames until the window is closed, a quit is signalled or the game ends itself, and gives the exit code.
  int Run(engine::Engine& game);

 private:
  void FitToDesktop(engine::Vec2i screen);
  void HandleEvents(engine::Engine& game);
  void Handle(const SDL_Event& event, engine::Engine& game);
  void NoteWindowEvent(const SDL_WindowEvent& event);
  void SetPaused(bool paused, engine::Engine& game);
  void Draw();
  int FramesPerSecond();

  GlWindow window_;
  SdlMixer mixer_;
  DesktopInput input_;
  FramePacer pacer_;
  bool hasLostFocus_ = false;
  bool isMinimised_ = false;
  bool needsRepaint_ = false;
  bool isClosed_ = false;
};

}  // namespace host
