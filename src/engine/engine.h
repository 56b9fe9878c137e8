#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/device/platform.h"

namespace engine {

// Runs the engine on a platform: the host makes one, loads a scene and calls RunFrame until the game ends.
// The engine's services (Scene, Clock, Input, Assets and so on) work while it exists; there is one at a time.
class Engine {
 public:
  explicit Engine(Platform platform);
  // Destroys every object, without the quit callbacks.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame that took `realSeconds`. `draw` is called where the frame is ready to be shown.
  void RunFrame(float realSeconds, const Action& draw = {});

  // Tells the components that the application has gone to the background, or come back, and stores what they save.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }

  // Tells the components that the application ends, and stores what they save. No frame should follow.
  void Quit();

  // The game's way of ending the program: the host stops after this frame, without a quit, and exits with the code.
  static void RequestExit(int code);
  std::optional<int> RequestedExit() const { return requestedExit_; }

 private:
  friend struct Platform;

  static inline Engine* current_ = nullptr;

  Platform platform_;
  bool isPaused_ = false;
  bool hasQuit_ = false;
  std::optional<int> requestedExit_;
};

}  // namespace engine
