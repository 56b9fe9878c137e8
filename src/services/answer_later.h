#pragma once

#include <utility>

#include "engine/tasks/threads.h"

namespace services {

// Runs the answer on the main thread a few frames from now. An outside service never answers inside the call, and the
// game must not come to rely on that.
inline void AnswerLater(engine::Action answer, int frames = 3) {
  engine::MainThread::Post(
      [answer = std::move(answer), frames] { frames > 1 ? AnswerLater(answer, frames - 1) : answer(); });
}

}  // namespace services
