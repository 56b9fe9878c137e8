#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer.h"

struct Mix_Chunk;

namespace host {

// The system's audio device, through SDL_mixer. With no device it is silent. There is one at a time.
class SdlMixer : public engine::Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // A sound that finds every channel busy is dropped.
  engine::VoiceId Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loops) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void Stop(engine::VoiceId voice) override;

  // Holds every voice where it is.
  void SetPaused(bool paused);

 private:
  static constexpr int kChannels = 32;

  // A clip in the device's format.
  struct Converted {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  std::optional<int> ChannelOf(engine::VoiceId voice) const;
  Mix_Chunk* ChunkOf(const std::shared_ptr<const engine::AudioClip>& clip);

  bool isOpen_ = false;
  std::map<std::shared_ptr<const engine::AudioClip>, Converted> converted_;
  // The voice that each channel was last given.
  std::array<engine::VoiceId, kChannels> voices_{};
  unsigned lastVoice_ = 0;
};

}  // namespace host
