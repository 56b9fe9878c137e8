#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

// The dice of a test that plays at random.
class Chance {
 public:
  explicit Chance(int seed) : source_(seed) {}

  // Both ends can come up.
  int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(source_); }
  bool OneIn(int count) { return Between(1, count) == 1; }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return Among(choices);
  }
  auto Among(const auto& choices) { return *std::next(std::begin(choices), Between(0, std::ssize(choices) - 1)); }

 private:
  std::mt19937 source_;
};

// The seeds from 1 to `count`. For a longer search, run the test program itself with ORVELLA_SEEDS=FIRST-LAST.
inline auto Seeds(int count) {
  int first = 1, last = count;
  if (const char* chosen = std::getenv("ORVELLA_SEEDS"); chosen && std::sscanf(chosen, "%d-%d", &first, &last) == 1) {
    last = first;
  }
  return testing::Range(first, last + 1);
}
