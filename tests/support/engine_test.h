#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/temporary_folder.h"

// A running engine with no screen, no sound and no store, whose resources are the files that the test writes into
// `resources`. A failure that escapes a callback fails the test, unless it was expected.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Lets a fixture change the platform before the engine starts.
  virtual void Configure(engine::Platform&) {}

  // Ends the engine and starts another, as a new run of the program would. The game's own statics stay.
  void Restart();

  // Each frame waits for the worker thread first.
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  // Touches a screen point for one frame and lifts, then runs the frame that sees the release.
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

  // Whether a line of the log, or a report, has held that text.
  bool WasLogged(std::string_view text) const;

  TemporaryFolder resources;
  std::optional<engine::Engine> runner;
  int expectedFailures = 0;

 private:
  std::vector<std::string> log_;
};

// Matches a vector of any length that lies within a thousandth of the expected one.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

// Match numbers of which each is greater than the one before it, or each less.
MATCHER(Rises, "rise all the way") {
  return std::ranges::adjacent_find(arg, std::greater_equal()) == std::ranges::end(arg);
}
MATCHER(Falls, "fall all the way") {
  return std::ranges::adjacent_find(arg, std::less_equal()) == std::ranges::end(arg);
}

// Matches bounds that lie within a hundredth of the expected ones, as a merged mesh's do: its quads overlap a little.
MATCHER_P(BoundsNear, expected, "") {
  return glm::distance(arg.min, expected.min) < 1e-2f && glm::distance(arg.max, expected.max) < 1e-2f;
}

namespace glm {

template <length_t Length, class T>
void PrintTo(const vec<Length, T>& vector, std::ostream* out) {
  for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}

}  // namespace glm
