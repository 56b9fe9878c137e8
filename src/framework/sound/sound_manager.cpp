/*
 * Plays music on one audio source and effects through a pool of sources. A request for an effect
 * looks up its clip and joins the list of the current frame; it reaches the pool at once or in a
 * later pass, depending on the play mode. Music fades run as a single task, which a new fade
 * replaces. The stored switches are read at set-up.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/resources/assets.h"
#include "engine/tasks/clock.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/sound_define.h"

using namespace engine;

namespace Game {
namespace {

// In both, 1 means silence.
constexpr std::string_view kEffectsOffKey = "UI_SoundOff";
constexpr std::string_view kMusicOffKey = "UI_BGM";

constexpr int kFirstSources = 3;
// SoundSource enforces a limit only above 0, so -1 lets the pool grow as needed.
constexpr int kNoSourceLimit = -1;
// Keeps the divisor in Fade above zero when a fade time of 0 is given.
constexpr float kShortestFade = 0.0001f;

}  // namespace

// Set-up and clips

void SoundManager::OnInit() {
  InitAudioSource();
  LoadSounds();
  Object().KeepAcrossScenes();
  soundOff = Preferences::GetInt(kEffectsOffKey) == 1;
  ISBGMON = Preferences::GetInt(kMusicOffKey) == 0;
}

void SoundManager::InitAudioSource() {
  m_BGM = AdoptChild("[_BGM]").GetOrAdd<AudioSource>();
  m_BGM->playOnWake = false;
  m_BGM->spatialBlend = 0;
  m_SoundSource.Init(AdoptChild("[_SOUND]"), kFirstSources, kNoSourceLimit);
}

SceneObject& SoundManager::AdoptChild(const std::string& name) {
  SceneObject* found = Scene::Find(name);
  if (!found) return SceneObject::Create(name, &Object());
  found->SetParent(&Object(), Keep::Local);
  return *found;
}

void SoundManager::LoadSounds() {
  m_AudioClipsDic.clear();
  for (const std::string_view folder : SoundDefine::soundsPaths) {
    for (const Clip& clip : Assets::LoadAll<AudioClip>(folder)) {
      if (m_AudioClipsDic.try_emplace(clip->Name(), clip).second) continue;
      Log::Warning("SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}", clip->Name());
    }
  }
}

SoundManager::Clip SoundManager::GetAudioClip(std::string_view soundName) {
  if (soundName.empty()) return nullptr;
  if (const auto known = m_AudioClipsDic.find(soundName); known != m_AudioClipsDic.end()) {
    if (Exists(known->second)) return known->second;
    // The clip no longer exists. Its entry must go before the new clip is added, because emplace
    // does not overwrite.
    m_AudioClipsDic.erase(known);
  }
  Clip clip = LoadAudioClip(soundName);
  if (clip) m_AudioClipsDic.emplace(soundName, clip);
  return clip;
}

SoundManager::Clip SoundManager::LoadAudioClip(std::string_view soundName) {
  return ResourceManager::Instance().Load<AudioClip>(std::string(SoundDefine::soundsPaths.front()).append(soundName));
}

// Effects

bool SoundManager::PlaySound2D(std::string_view soundName, float volume) {
  // Tested before the lookup, so that a refused effect loads no clip.
  return !soundOff && PlaySound2D(GetAudioClip(soundName), volume);
}

bool SoundManager::PlaySound2D(const Clip& clip, float volume) {
  return !soundOff && _PlaySound(clip, false, {0, 0, 0}, volume, m_PlayMode);
}

bool SoundManager::PlaySound3D(std::string_view soundName, Vec3 atPosition, float volume) {
  return PlaySound3D(GetAudioClip(soundName), atPosition, volume);
}

bool SoundManager::PlaySound3D(const Clip& clip, Vec3 atPosition, float volume) {
  return _PlaySound(clip, true, atPosition, volume, m_PlayMode);
}

// The result tells whether the request was accepted, not whether it is heard: a repeat within the
// frame gives true, and so does a request that _PlaySoundImmediate drops. Clips are compared by
// name, not by pointer.
bool SoundManager::_PlaySound(const Clip& clip, bool is3D, Vec3 atPosition, float volume, PlayMode playMode) {
  if (!clip) return false;
  const auto isSame = [&](const SoundPlayInfo& request) { return request.clip->Name() == clip->Name(); };
  if (std::ranges::any_of(m_SoundPlayList, isSame)) return true;
  // Listed even when it plays at once, since the entry is what holds back repeats until the list
  // is cleared.
  m_SoundPlayList.push_back({clip, is3D, atPosition, volume, playMode});
  if (playMode == PlayMode::Immediate) _PlaySoundImmediate(m_SoundPlayList.back());
  return true;
}

void SoundManager::_PlaySoundImmediate(const SoundPlayInfo& info) {
  if (!m_IsSoundOn) return;
  if (info.is3D) {
    m_SoundSource.PlayClip3D(info.clip, info.position, info.volume);
  } else {
    m_SoundSource.PlayClip2D(info.clip, info.volume);
  }
}

void SoundManager::_UpdateSound() {
  for (const SoundPlayInfo& request : m_SoundPlayList) {
    // Immediate requests have been handled already; they can be in this list when m_PlayMode was
    // changed during the frame.
    if (request.playMode != PlayMode::Immediate) _PlaySoundImmediate(request);
  }
  m_SoundPlayList.clear();
}

void SoundManager::OnFrame() {
  // Comes first, so that sources which have finished are idle again for the requests of this
  // frame.
  m_SoundSource.OnUpdate();
  if (m_PlayMode == PlayMode::PerFrame) _UpdateSound();
}

void SoundManager::OnLateFrame() {
  if (m_PlayMode == PlayMode::Immediate) m_SoundPlayList.clear();
  if (m_PlayMode == PlayMode::LateFrame) _UpdateSound();
}

std::shared_ptr<ISoundPlayer> SoundManager::CreateSoundPlayer(std::string name) {
  return m_SoundSource.CreateSoundPlayer(std::move(name));
}

// Music

bool SoundManager::PlayBGM(const Clip& clip, float volume) {
  if (!clip || !m_BGM) return false;
  m_BGM->Stop();
  m_BGM->clip = clip;
  m_BGM->SetVolume(volume);
  m_BGM->loop = true;
  // The clip stays set while music is off, so that EnableBGM has something to start.
  if (ISBGMON) m_BGM->Play();
  return true;
}

void SoundManager::StopBGM(bool clearCurrentClip) {
  if (!m_BGM) return;
  m_BGM->Stop();
  if (clearCurrentClip) m_BGM->clip = nullptr;
}

void SoundManager::SetBGMVolume(float volume) {
  if (m_BGM) m_BGM->SetVolume(volume);
}

bool SoundManager::PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume, Action onFinish) {
  return PlayBGMFadeIn(GetAudioClip(soundName), fadeInTime, volume, std::move(onFinish));
}

bool SoundManager::PlayBGMFadeIn(const Clip& clip, float fadeInTime, float volume, Action onFinish) {
  // Starts silent, because Fade takes the volume it finds on the source as its starting point.
  if (!PlayBGM(clip, 0)) return false;
  StartFade(volume, fadeInTime, std::move(onFinish));
  return true;
}

void SoundManager::StopBGMFadeOut(float fadeOutTime, Action onFinish) {
  if (!m_BGM) return;
  const Action finish = [this, onFinish] {
    StopBGM(false);
    if (onFinish) onFinish();
  };
  if (IsBGMPlaying()) {
    StartFade(0, fadeOutTime, finish);
  } else {
    finish();
  }
}

void SoundManager::CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume) {
  CrossFadeBGM(GetAudioClip(soundName), fadeOutTime, fadeInTime, volume);
}

void SoundManager::CrossFadeBGM(const Clip& clip, float fadeOutTime, float fadeInTime, float volume) {
  // The clip, time and volume are captured by value, as the fade-out may end long after this call.
  // If nothing is playing, StopBGMFadeOut runs the step at once and the new track fades in without
  // delay.
  if (!IsBGMPlayingWith(clip)) StopBGMFadeOut(fadeOutTime, [=, this] { PlayBGMFadeIn(clip, fadeInTime, volume); });
}

void SoundManager::CheckFadeTaskAndStop() { std::exchange(m_CurrentBGMFadeTask, {}).Stop(); }

void SoundManager::StartFade(float targetVolume, float seconds, Action onFinish) {
  CheckFadeTaskAndStop();
  m_CurrentBGMFadeTask = StartTask(Fade(targetVolume, seconds, std::move(onFinish)));
}

Task SoundManager::Fade(float targetVolume, float seconds, Action onFinish) {
  const float startVolume = m_BGM->Volume();
  for (float percent = 0; percent < 1;) {
    percent += Clock::Delta() / std::max(kShortestFade, seconds);
    SetBGMVolume(Lerp(startVolume, targetVolume, percent));
    co_await NextFrame();
  }
  // Emptied before onFinish, which may start the next fade: StartFade would otherwise stop this
  // very task, and emptying the handle afterwards would lose the new one.
  m_CurrentBGMFadeTask = {};
  if (onFinish) onFinish();
}

// Switches

void SoundManager::CloseSound() {
  Preferences::SetInt(kEffectsOffKey, 1);
  soundOff = true;
}

void SoundManager::OpenSound() {
  Preferences::SetInt(kEffectsOffKey, 0);
  soundOff = false;
}

void SoundManager::DisableBGM() {
  Preferences::SetInt(kMusicOffKey, 1);
  // Keeps the clip, so that EnableBGM can start the track again.
  StopBGM(false);
  onBGMEnableChanged(false);
}

void SoundManager::EnableBGM() {
  Preferences::SetInt(kMusicOffKey, 0);
  if (m_BGM && m_BGM->clip) m_BGM->Play();
  onBGMEnableChanged(true);
}

void SoundManager::DisableSound() {
  // A call that changes nothing ends here, so listeners hear of real changes only.
  if (!std::exchange(m_IsSoundOn, false)) return;
  m_SoundSource.StopAll();
  onSoundEnableChanged(false);
}

void SoundManager::EnableSound() {
  if (!std::exchange(m_IsSoundOn, true)) onSoundEnableChanged(true);
}

}  // namespace Game
