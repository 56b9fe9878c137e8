#include "host/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

float FramePacer::BeginFrame(int framesPerSecond) {
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
  due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
  return std::chrono::duration<float>(frameStart_ - previous).count();
}

}  // namespace host
