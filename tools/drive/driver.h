#pragma once

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "host/gles/gl_window.h"
#include "host/window/frame_pacer.h"

namespace drive {

// What was asked cannot be done. The game goes on. Most often the game rightly allows no such thing at that moment: a
// window is in the way, no model is open, there are no brush steps.
class DriveError : public std::runtime_error {
 public:
  template <class... Args>
  explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// What the game should allow cannot be done: the game, or the driver, is at fault.
class DriveFault : public DriveError {
 public:
  using DriveError::DriveError;
};

enum class Graphics { Offscreen, None };

// Runs the real game with no display and no sound, at a fixed frame time and as fast as it can. It draws only when a
// picture is asked for. A process can run one, once.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  // The launch must outlive the driver. Without graphics, pictures come out black.
  explicit Driver(const app::Launch& launch, Graphics graphics = Graphics::Offscreen);

  engine::Engine& Game() { return application_.Game(); }

  // Each frame waits for the worker thread, and takes its real time while a web request is open. While the game is
  // paused, only the wall clock goes on.
  void RunFrames(long count = 1);
  void RunSeconds(double seconds);
  // A frame as a window of 540 by 960 pixels runs it, up to the last pixel drawn.
  void RunDrawnFrame(float seconds);
  // Tests at once and then after every frame; false when the time has run out.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

  // The first finger. Each of these runs the frame that sees it.
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point);
  void Lift();

  void MoveWallClock(double seconds) { wallClockShift_ += seconds; }

  // The web and mail addresses that the game has opened; none reaches the desktop.
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }

  void Quit();
  // True after a quit, also a signalled one, and once the game has ended itself. No more frames run then.
  bool HasEnded();
  // Not zero when a failure has escaped a callback or task, or the game has asked for that.
  int ExitCode();

 private:
  engine::Platform MakePlatform();
  std::chrono::system_clock::time_point WallClock() const;

  std::chrono::system_clock::time_point start_ = std::chrono::system_clock::now();
  double wallClockShift_ = 0;
  std::vector<std::string> openedAddresses_;
  engine::Vec2 finger_{0};
  bool hasQuit_ = false;
  host::FramePacer pacer_;
  std::unique_ptr<host::GlWindow> window_;
  app::Application application_;
};

}  // namespace drive
