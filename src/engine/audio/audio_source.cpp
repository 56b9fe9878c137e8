/*
 * Tracks each sound it starts as a voice with an end time on the real clock, and passes the same
 * commands to the mixer if there is one. Voices that are over stay listed until the next start
 * removes them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/math.h"
#include "engine/device/platform.h"
#include "engine/tasks/clock.h"

namespace engine {

bool AudioSource::Voice::IsOver() const { return Clock::RealNow() >= endTime; }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (Mixer* mixer = Platform::Current().mixer) {
    // One-shots keep their own share: a volume of 0.5 and a scale of 0.5 give 0.25.
    for (const Voice& voice : voices_) mixer->SetVolume(voice.id, Clamp01(volume_ * voice.volumeScale));
  }
}

void AudioSource::Play() {
  for (Voice& voice : voices_) {
    if (!voice.isOneShot) Silence(voice);
  }
  // The earlier clip has been silenced by now, even if Start then refuses for want of a clip.
  Start(clip, loop, {});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  Start(shot, false, {.volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() { std::ranges::for_each(voices_, Silence); }

bool AudioSource::IsPlaying() const { return !std::ranges::all_of(voices_, &Voice::IsOver); }

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& sound, bool loops, Voice voice) {
  if (!sound || !IsLive()) return;
  // A loop's infinite end time means that only Silence can end it.
  voice.endTime = loops ? std::numeric_limits<double>::infinity() : Clock::RealNow() + sound->Duration();
  if (Mixer* mixer = Platform::Current().mixer) {
    voice.id = mixer->Play(sound, Clamp01(volume_ * voice.volumeScale), loops);
  }
  std::erase_if(voices_, std::mem_fn(&Voice::IsOver));
  voices_.push_back(voice);
}

void AudioSource::Silence(Voice& voice) {
  // The mixer runs a little behind the clock: stopping a voice that is over would cut off its tail.
  if (voice.IsOver()) return;
  voice.endTime = 0;
  if (Mixer* mixer = Platform::Current().mixer) mixer->Stop(voice.id);
}

}  // namespace engine
