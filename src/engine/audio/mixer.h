#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing of a clip. No name is given twice.
enum class VoiceId : unsigned { None };

// The host's loudspeaker. Volumes go from 0 to 1. A voice that has ended is ignored.
class Mixer {
 public:
  virtual ~Mixer() = default;

  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace engine
