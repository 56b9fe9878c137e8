#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "framework/sound/sound_player.h"

namespace Game::Sound {

// The pool of audio sources that effects play on. Each source is an object that is active while it is in use.
class SoundSource : public engine::Tracked {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // A `maxCount` below 1 sets no limit.
  void Init(engine::SceneObject& root, int preInitSourceCount, int maxCount);

  // Idle and in use.
  int SourceCount() const { return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size()); }

  // Call once per frame: takes back the sources whose effects have ended.
  void OnUpdate();

  // False when the pool is at its limit.
  bool PlayClip2D(const Clip& clip, float volume);
  bool PlayClip3D(const Clip& clip, engine::Vec3 atPosition, float volume);

  // These stop sound players too, but leave them their sources.
  void StopClipAll(const Clip& clip);
  void StopClipAll(std::string_view clipName);
  void StopAll();

  // Whether any source is in use.
  bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }
  bool IsSoundPlaying(std::string_view soundName) const;

  // Null when the pool is at its limit.
  std::shared_ptr<ISoundPlayer> CreateSoundPlayer(std::string name);
  // Releases the first player of that name. The empty name is nobody's.
  void StopAndReleaseSoundPlayer(std::string_view name);

 private:
  class SoundPlayer;

  struct AudioSourceInfo {
    void Reset() const;
    bool Holds(std::string_view clipName) const { return source->clip && source->clip->Name() == clipName; }

    engine::Ref<engine::AudioSource> source;
    bool isHeldByPlayer = false;
  };

  // Adds an idle source, unless the pool is at its limit.
  void CreateAudioSource();
  // Null when there can be no further source.
  engine::AudioSource* PopIdleSource();
  engine::AudioSource* Prepare(const Clip& clip, float volume, float spatialBlend);
  void PushSource(const engine::AudioSource* source);
  void StopWhere(const std::function<bool(const AudioSourceInfo&)>& matches);
  void Stop(AudioSourceInfo info);
  void RemoveSoundPlayer(const ISoundPlayer* player);

  std::deque<AudioSourceInfo> m_AudioSourceIdleList;
  std::vector<AudioSourceInfo> m_AudioSourceUsingList;
  std::vector<std::shared_ptr<ISoundPlayer>> m_SoundPlayerList;
  engine::Ref<engine::SceneObject> m_Root;
  int m_MaxCount = 0;
};

}  // namespace Game::Sound
