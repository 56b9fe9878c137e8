#pragma once

#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

}  // namespace bake
