#pragma once

#include "engine/core/picture.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_target.h"

namespace engine {

// Draws the scene as it is now on the platform's graphics device. Without a device nothing is drawn, and the pictures
// come out black.
class Renderer {
 public:
  // Draws every live camera. The screen is fitted into the middle of a window of that many pixels, between black bars.
  //
  // A still screen is free: when the picture would be the one that the window was given last, nothing is drawn, and
  // this gives false. The window must then be left as it is, still showing that picture.
  static bool DrawFrame(Vec2i windowSize);

  // Makes the next DrawFrame draw, whatever has changed: for a window whose picture has been lost or spoilt.
  // Any other picture that the renderer draws, such as a capture, does the same.
  static void ForgetWindowPicture();

  // The part of such a window that shows the screen, in whole pixels from its bottom left.
  static Rect Letterbox(Vec2i windowSize);

  // What the screen shows, as an opaque picture of the screen's size or of another.
  static Picture CaptureScreen();
  static Picture CaptureScreen(Vec2i size);

  // Lets one camera, live or not, draw once into a target, with that target's aspect.
  static void DrawCamera(const Camera& camera, const RenderTarget& target);

  // The same into an opaque picture.
  static Picture Capture(const Camera& camera, Vec2i size);

  // What was last drawn into the target, as an opaque picture.
  static Picture Read(const RenderTarget& target);

 private:
  friend class Engine;
  static void Reset();
};

}  // namespace engine
