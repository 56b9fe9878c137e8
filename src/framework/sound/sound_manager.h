#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/singleton.h"
#include "framework/sound/sound_source.h"

namespace Game {

// All the game's sound: one looping track of music, and short effects. A sound is given as a clip or by its name in
// the sound folder; an operation that reports success gives false for one that does not exist.
class SoundManager : public VendraSingleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // When a requested effect starts: at once, in the manager's next per-frame pass, or in its next late pass.
  enum class PlayMode { Immediate, PerFrame, LateFrame };

  // Null when there is no such sound.
  Clip GetAudioClip(std::string_view soundName);

  // Effects. However often one is asked for within a frame, it plays once.

  // Refused while `soundOff` is set.
  bool PlaySound2D(std::string_view soundName, float volume = 1);
  bool PlaySound2D(const Clip& clip, float volume = 1);

  // Not affected by `soundOff`.
  bool PlaySound3D(std::string_view soundName, engine::Vec3 atPosition, float volume = 1);
  bool PlaySound3D(const Clip& clip, engine::Vec3 atPosition, float volume = 1);

  void StopAllSound() { m_SoundSource.StopAll(); }
  void StopSound(const Clip& clip) { m_SoundSource.StopClipAll(clip); }
  void StopSound(std::string_view clipName) { m_SoundSource.StopClipAll(clipName); }
  bool IsSoundPlaying(std::string_view soundName) const { return m_SoundSource.IsSoundPlaying(soundName); }

  std::shared_ptr<ISoundPlayer> CreateSoundPlayer(std::string name = {});
  void StopAndReleaseSoundPlayer(std::string_view name) { m_SoundSource.StopAndReleaseSoundPlayer(name); }

  // Music. While `ISBGMON` is off a track is made ready but not started.

  // Leaves a running fade alone.
  bool PlayBGM(std::string_view soundName, float volume = 1) { return PlayBGM(GetAudioClip(soundName), volume); }
  bool PlayBGM(const Clip& clip, float volume = 1);
  void StopBGM(bool clearCurrentClip);
  void SetBGMVolume(float volume);

  bool IsBGMPlaying() const { return m_BGM && m_BGM->IsPlaying(); }
  bool IsBGMPlayingWith(std::string_view soundName) { return IsBGMPlayingWith(GetAudioClip(soundName)); }
  bool IsBGMPlayingWith(const Clip& clip) const { return clip && IsBGMPlaying() && m_BGM->clip == clip; }

  // A new fade ends the running one, whose `onFinish` is then never called.
  bool PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume = 1, engine::Action onFinish = {});
  bool PlayBGMFadeIn(const Clip& clip, float fadeInTime, float volume = 1, engine::Action onFinish = {});
  // With no music playing, `onFinish` runs inside the call.
  void StopBGMFadeOut(float fadeOutTime, engine::Action onFinish = {});
  // Does nothing when that track is playing already.
  void CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume = 1);
  void CrossFadeBGM(const Clip& clip, float fadeOutTime, float fadeInTime, float volume = 1);
  void CheckFadeTaskAndStop();

  // Switches

  // Set `soundOff` and store it.
  void CloseSound();
  void OpenSound();

  // Stop the music, or start it from its beginning, and store the choice. They leave `ISBGMON` to the caller.
  void DisableBGM();
  void EnableBGM();

  // Silence all effects, or allow them again, for this run only.
  void DisableSound();
  void EnableSound();

  // Both are read from the store at set-up. Setting them stores nothing.
  bool soundOff = false;
  bool ISBGMON = true;

  PlayMode m_PlayMode = PlayMode::Immediate;

  engine::Event<void(bool)> onBGMEnableChanged;
  engine::Event<void(bool)> onSoundEnableChanged;

 private:
  struct SoundPlayInfo {
    Clip clip;
    bool is3D = false;
    engine::Vec3 position{0};
    float volume = 1;
    PlayMode playMode = PlayMode::Immediate;
  };

  void OnInit() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void InitAudioSource();
  engine::SceneObject& AdoptChild(const std::string& name);
  void LoadSounds();
  static Clip LoadAudioClip(std::string_view soundName);

  bool _PlaySound(const Clip& clip, bool is3D, engine::Vec3 atPosition, float volume, PlayMode playMode);
  void _PlaySoundImmediate(const SoundPlayInfo& info);
  void _UpdateSound();

  void StartFade(float targetVolume, float seconds, engine::Action onFinish);
  engine::Task Fade(float targetVolume, float seconds, engine::Action onFinish);

  std::map<std::string, Clip, std::less<>> m_AudioClipsDic;
  engine::Ref<engine::AudioSource> m_BGM;
  Sound::SoundSource m_SoundSource;
  // The effects that have been asked for in this frame.
  std::vector<SoundPlayInfo> m_SoundPlayList;
  bool m_IsSoundOn = true;
  engine::TaskHandle m_CurrentBGMFadeTask;
};

}  // namespace Game
