#pragma once

#include <memory>
#include <string>

#include "engine/rendering/graphics_device.h"
#include "host/gles/statistics.h"

struct SDL_Window;

namespace host {

// A resizable window with an OpenGL ES 3 context, and the device that draws into it. There is one at a time.
class GlWindow {
 public:
  struct Options {
    std::string title;
    engine::Vec2i size{540, 960};
    // Needs no display and shows nothing.
    bool isOffscreen = false;
  };

  // Starts SDL's video; the window is hidden until its owner shows it.
  // Throws std::runtime_error, with one line for the player, without a display or OpenGL ES 3.
  explicit GlWindow(const Options& options);
  ~GlWindow();

  SDL_Window* Handle() const;
  // In pixels, which may be finer than the units of the window's size and of the mouse.
  engine::Vec2i DrawableSize() const;

  engine::GraphicsDevice& Device() const;
  Statistics GetStatistics() const;

  // Shows what has been drawn. Offscreen, it waits until the drawing is done.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace host
