/*
 * Advances the game by hand in fixed steps, under a wall clock that moves only when it is told to.
 * A touch is fed first and a frame run after it, so the game has had that frame by the time the
 * call returns. The longer runs are built on RunFrames, which stops early once HasEnded is true.
 * MakePlatform gives the game its way back into this object: the clock, the list of opened
 * addresses and the window's device.
 */
#include "drive/driver.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/failure.h"
#include "engine/device/http.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/tasks/threads.h"
#include "host/system/quit_signals.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kFinger = 0;

// Rounds to the nearest frame: 0.3 s is 18 frames, and less than half a frame is none.
long FramesIn(double seconds) { return std::lround(seconds * Driver::kFramesPerSecond); }

std::unique_ptr<host::GlWindow> OpenWindow(Graphics graphics) {
  if (graphics == Graphics::None) return nullptr;
  return std::make_unique<host::GlWindow>(host::GlWindow::Options{.isOffscreen = true});
}

}  // namespace

// The members' order matters: window_ is declared before application_, so it exists when
// MakePlatform takes its device, and it is destroyed after the game.
Driver::Driver(const app::Launch& launch, Graphics graphics)
    : window_(OpenWindow(graphics)), application_(launch, MakePlatform()) {}

void Driver::RunFrames(long count) {
  for (long i = 0; i < count && !HasEnded(); ++i) {
    MoveWallClock(kFrameSeconds);
    // A paused frame still uses up one of the count, so a timed run ends even if the game stays
    // paused.
    if (Game().IsPaused()) continue;
    Worker::WaitUntilIdle();
    if (Http::OpenRequests() > 0) pacer_.BeginFrame(kFramesPerSecond);
    Game().RunFrame(kFrameSeconds);
  }
}

void Driver::RunDrawnFrame(float seconds) {
  if (!window_) throw DriveError("there are no graphics");
  MoveWallClock(seconds);
  Game().RunFrame(seconds, [this] {
    if (Renderer::DrawFrame(window_->DrawableSize())) window_->Present();
  });
}

void Driver::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition comes before the count, so one that turns true in the last frame still succeeds.
  for (long framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0 || HasEnded()) return false;
    RunFrames();
  }
  return true;
}

void Driver::Press(Vec2 point) {
  if (HasEnded()) throw DriveError("the game has ended");
  if (Game().IsPaused()) throw DriveError("the game is paused");
  Input::FeedTouch(kFinger, TouchPhase::Began, finger_ = point);
  RunFrames();
}

void Driver::MoveTo(Vec2 point) {
  Input::FeedTouch(kFinger, TouchPhase::Moved, finger_ = point);
  RunFrames();
}

void Driver::Lift() {
  Input::FeedTouch(kFinger, TouchPhase::Ended, finger_);
  RunFrames();
}

void Driver::Quit() {
  if (!Game().RequestedExit()) Game().Quit();
  hasQuit_ = true;
}

bool Driver::HasEnded() { return hasQuit_ || Game().RequestedExit() || host::WasQuitSignalled(); }

int Driver::ExitCode() {
  return EscapedFailureCount() > 0 ? EXIT_FAILURE : Game().RequestedExit().value_or(EXIT_SUCCESS);
}

Platform Driver::MakePlatform() {
  return {.wallClock = [this] { return WallClock(); },
          .openAddress = [this](const std::string& address) { openedAddresses_.push_back(address); },
          .graphics = window_ ? &window_->Device() : nullptr};
}

std::chrono::system_clock::time_point Driver::WallClock() const {
  // The shift is summed unrounded, so errors do not add up: one frame reads as 17 ms, but 60 read
  // as 1000 ms and not 1020.
  return start_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(wallClockShift_));
}

}  // namespace drive
