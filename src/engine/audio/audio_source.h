#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips while it is enabled on an active object. Whether it is playing goes by the engine's real time, so the
// game behaves the same with and without a mixer.
class AudioSource : public Component {
 public:
  // Play reads these two; a change does not reach what is playing already.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // Plays the clip whenever the source becomes live.
  bool playOnWake = true;
  // From 0 (non-positional) to 1 (positional). The engine has no listener: both are heard alike.
  float spatialBlend = 0;

  // From 0 to 1. It also reaches what is playing.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Starts the clip from its beginning, in place of an earlier Play.
  void Play();
  // Plays a clip once, over whatever else the source plays, at a share of the source's volume.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
  // These two take in the one-shots.
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    bool IsOver() const;

    VoiceId id = VoiceId::None;
    double endTime = 0;
    float volumeScale = 1;
    bool isOneShot = false;
  };

  // A copy of the source starts silent.
  struct Voices : std::vector<Voice> {
    Voices& operator=(const Voices&) { return *this; }
  };

  void Start(const std::shared_ptr<AudioClip>& sound, bool loops, Voice voice);
  static void Silence(Voice& voice);

  float volume_ = 1;
  Voices voices_;
};

}  // namespace engine
