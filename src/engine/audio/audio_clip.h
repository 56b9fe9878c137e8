#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

// A sound in memory: 16-bit samples, with the channels interleaved.
class AudioClip : public Asset {
 public:
  AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
      : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

  // Null unless the bytes are a WAV file of 16-bit PCM in one or two channels.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

  std::span<const std::int16_t> Samples() const { return samples_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  double Duration() const { return static_cast<double>(samples_.size()) / channels_ / sampleRate_; }

 private:
  std::vector<std::int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace engine
