/*
 * Builds the 44 bytes of a RIFF header in front of the samples, with every number written low byte
 * first as the format demands.
 */
#include "bake/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

std::string EncodeWav(const Samples& samples) {
  constexpr int kPcm = 1, kChannels = 1, kBytesPerSample = 2, kFormatSize = 16, kHeaderAfterSize = 36;
  const auto dataSize = std::uint32_t(samples.size() * kBytesPerSample);

  std::string wav;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += char(value >> 8 * i);
  };
  wav += "RIFF";
  put(kHeaderAfterSize + dataSize, 4);
  wav += "WAVEfmt ";
  put(kFormatSize, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kBytesPerSample, 4);
  put(kBytesPerSample, 2);
  put(kBytesPerSample * 8, 2);
  wav += "data";
  put(dataSize, 4);
  for (const float sample : samples) {
    // Clamping comes first, since a sample beyond 1 would wrap round to the opposite sign. A
    // sample of -1 becomes -32767, of which put keeps the two low bytes, 01 80.
    put(std::uint32_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), kBytesPerSample);
  }
  return wav;
}

}  // namespace bake
