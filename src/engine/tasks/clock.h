#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A date and time as the device's own clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The game's only source of time, in seconds. Within a frame it stands still.
class Clock {
 public:
  // The most game time that one frame may take, so that a stall does not make the game jump.
  static constexpr float kLongestFrame = 0.08f;

  // Game time: capped per frame, then scaled.
  static double Now();
  static float Delta();
  static float SmoothDelta();

  // Real time: neither capped nor scaled.
  static double RealNow();
  static float RealDelta();

  // How many frames have begun.
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  // The device's wall clock. The player can set it to anything, also back.
  static std::chrono::system_clock::time_point Wall();
  static LocalTime LocalWall() { return ToLocal(Wall()); }
  static LocalTime ToLocal(std::chrono::system_clock::time_point wall);

 private:
  friend class Engine;
  static void Reset();
  static void Advance(float realSeconds);
};

}  // namespace engine
