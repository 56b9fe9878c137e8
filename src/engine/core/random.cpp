#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's sequence, but not what its distributions make of it.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

float Random::Fraction() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(generator() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

float Random::Between(float low, float high) { return low + (high - low) * Fraction(); }

int Random::Index(int count) { return count > 0 ? static_cast<int>(generator() % count) : 0; }

}  // namespace engine
