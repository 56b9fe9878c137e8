#pragma once

#include <cstdint>

namespace engine {

// The game's only source of chance: the same seed gives the same run on every machine. Main thread only.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  // From 0 to 1, both included.
  static float Fraction();

  // From `low` to `high`, both included.
  static float Between(float low, float high);

  // From 0 to `count` - 1; 0 when there is nothing to choose from.
  static int Index(int count);
};

}  // namespace engine
