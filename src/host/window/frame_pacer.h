#pragma once

#include <chrono>

namespace host {

// Measures frames, and sleeps through what is left of each where the display has not made it wait.
class FramePacer {
 public:
  // Waits until the next frame is due, and gives the seconds since the previous one began.
  float BeginFrame(int framesPerSecond);

  // Leaves the time until now out of the next frame.
  void Restart() { frameStart_ = due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point frameStart_ = Clock::now();
  Clock::time_point due_ = frameStart_;
};

}  // namespace host
