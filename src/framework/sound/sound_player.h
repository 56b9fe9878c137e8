#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Game {

// An effect source of one's own, to start, stop and loop at will. It is kept until Release; after that the player
// does nothing.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;

  virtual const std::string& Name() const = 0;
  virtual bool IsPlaying() const = 0;

  virtual bool Is2D() const = 0;
  virtual void SetIs2D(bool is2D) = 0;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  // A change counts from the next Play.
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;

  // In place of what it is playing. A missing clip changes nothing.
  virtual void Play(const std::shared_ptr<engine::AudioClip>& clip) = 0;
  virtual void Play(std::string_view soundName) = 0;
  virtual void Stop() = 0;

  virtual void Release() = 0;
};

}  // namespace Game
