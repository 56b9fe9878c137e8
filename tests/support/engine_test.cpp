/*
 * Runs an engine frame by frame for a test, feeds it touches, and keeps the log's lines to search
 * or to print on failure. The log is captured before the engine starts and released only after it
 * has ended. Each touch is fed first and followed by a frame that can see it.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tasks/threads.h"

using namespace engine;

void EngineTest::SetUp() {
  Log::Redirect([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
  Restart();
}

void EngineTest::TearDown() {
  // The engine ends first, so that what it logs on the way out is still captured.
  runner.reset();
  Log::Redirect({});
  EXPECT_EQ(EscapedFailureCount(), expectedFailures);
  if (HasFailure()) {
    for (const std::string& line : log_) std::cerr << line << '\n';
  }
}

void EngineTest::Restart() {
  runner.reset();
  Platform platform{.resources = resources.Path()};
  Configure(platform);
  runner.emplace(std::move(platform));
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Worker::WaitUntilIdle();
    runner->RunFrame(kFrameSeconds);
  }
}

// Rounds to whole frames: half a second gives 30, a thousandth gives none.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void EngineTest::TapAt(Vec2 point) { Drag(point, point, 0); }

// Takes two frames more than `frames`, so 12 by default. With 0, as for a tap, the loop and its
// division are skipped.
void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Input::FeedTouch(0, TouchPhase::Began, from);
  RunFrames();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedTouch(0, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames));
    RunFrames();
  }
  Input::FeedTouch(0, TouchPhase::Ended, to);
  RunFrames();
}

bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}
