/*
 * Lends audio sources out of a pool and takes them back. A source moves from the idle list to the
 * using list when a clip or a player needs it, and returns, reset, once it is stopped or its
 * player is released. OnUpdate must run regularly, because it collects the sources whose sound has
 * ended. A source held by a player stays in the using list even while it is silent.
 */
#include "framework/sound/sound_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/sound/sound_manager.h"

using namespace engine;

namespace Game::Sound {
namespace {

constexpr float kNonPositional = 0;
constexpr float kPositional = 1;
constexpr float kBlendTolerance = 1e-6f;

}  // namespace

class SoundSource::SoundPlayer final : public ISoundPlayer {
 public:
  SoundPlayer(AudioSource& source, SoundSource& pool, std::string name)
      : source_(source), soundSource(pool), name(std::move(name)) {}

  const std::string& Name() const override { return name; }
  bool IsPlaying() const override { return source_ && source_->IsPlaying(); }
  bool Is2D() const override { return !source_ || std::abs(source_->spatialBlend) < kBlendTolerance; }
  float Volume() const override { return source_ ? source_->Volume() : 0; }
  bool Loop() const override { return source_ && source_->loop; }

  void SetIs2D(bool is2D) override {
    if (source_) source_->spatialBlend = is2D ? kNonPositional : kPositional;
  }

  void SetVolume(float volume) override {
    if (source_) source_->SetVolume(volume);
  }

  void SetLoop(bool loop) override {
    if (source_) source_->loop = loop;
  }

  void Play(const Clip& clip) override {
    if (!clip || !source_) return;
    source_->clip = clip;
    source_->Play();
  }

  void Play(std::string_view soundName) override { Play(SoundManager::Instance().GetAudioClip(soundName)); }

  void Stop() override {
    if (source_) source_->Stop();
  }

  void Release() override {
    // Taking the pool out of the member first makes a second Release end at the next line.
    SoundSource* pool = std::exchange(soundSource, nullptr);
    if (!pool) return;
    pool->PushSource(std::exchange(source_, nullptr));
    // Last, because the pool's list may be all that keeps this player alive.
    pool->RemoveSoundPlayer(this);
  }

 private:
  Ref<AudioSource> source_;
  Ref<SoundSource> soundSource;
  std::string name;
};

void SoundSource::AudioSourceInfo::Reset() const {
  source->clip = nullptr;
  source->playOnWake = false;
  source->loop = false;
  source->Object().SetActive(false);
  source->Object().SetLocalPosition({0, 0, 0});
}

void SoundSource::Init(SceneObject& root, int preInitSourceCount, int maxCount) {
  m_Root = root;
  m_MaxCount = maxCount;
  for (int i = 0; i < preInitSourceCount; ++i) CreateAudioSource();
}

void SoundSource::CreateAudioSource() {
  // A limit of 0 or less means none. At the limit nothing is added, which PopIdleSource notices by
  // the idle list that is still empty.
  if (m_MaxCount > 0 && SourceCount() >= m_MaxCount) return;
  SceneObject& object = SceneObject::Create(fmt::format("sound_{0}", SourceCount()), m_Root);
  m_AudioSourceIdleList.push_back({object.Add<AudioSource>()});
  m_AudioSourceIdleList.back().Reset();
}

AudioSource* SoundSource::PopIdleSource() {
  if (m_AudioSourceIdleList.empty()) CreateAudioSource();
  if (m_AudioSourceIdleList.empty()) return nullptr;
  AudioSource& source = *m_AudioSourceIdleList.front().source;
  m_AudioSourceIdleList.pop_front();
  // Must go to the back: CreateSoundPlayer marks the last entry as its own.
  m_AudioSourceUsingList.push_back({source});
  source.Object().SetActive(true);
  return &source;
}

void SoundSource::PushSource(const AudioSource* source) {
  if (!source) return;
  const auto info = std::ranges::find(m_AudioSourceUsingList, source, &AudioSourceInfo::source);
  // A source that is not in use is ignored, so returning it twice cannot list it as idle twice.
  if (info == m_AudioSourceUsingList.end()) return;
  info->Reset();
  m_AudioSourceIdleList.push_back({info->source});
  m_AudioSourceUsingList.erase(info);
}

// Takes the entry by value, because PushSource erases it from the list. A player's source only
// loses its clip and stays in use, so that the player can play again.
void SoundSource::Stop(AudioSourceInfo info) {
  info.source->Stop();
  if (info.isHeldByPlayer) {
    info.source->clip = nullptr;
  } else {
    PushSource(info.source);
  }
}

// Runs from the back, because Stop may erase the entry. With entries 0, 1 and 2, erasing 1 moves 2
// into its place; that one has been checked already, and 0 comes next.
void SoundSource::StopWhere(const std::function<bool(const AudioSourceInfo&)>& matches) {
  for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
    if (matches(m_AudioSourceUsingList[i])) Stop(m_AudioSourceUsingList[i]);
  }
}

void SoundSource::OnUpdate() {
  StopWhere([](const AudioSourceInfo& info) { return !info.source->IsPlaying(); });
}

void SoundSource::StopClipAll(const Clip& clip) {
  if (clip) StopWhere([&](const AudioSourceInfo& info) { return info.source->clip == clip; });
}

void SoundSource::StopClipAll(std::string_view clipName) {
  StopWhere([&](const AudioSourceInfo& info) { return info.Holds(clipName); });
}

void SoundSource::StopAll() {
  // Goes through a copy, because Stop may erase entries from the list itself.
  for (const AudioSourceInfo& info : std::vector(m_AudioSourceUsingList)) Stop(info);
}

AudioSource* SoundSource::Prepare(const Clip& clip, float volume, float spatialBlend) {
  AudioSource* source = PopIdleSource();
  if (!source) return nullptr;
  // Set even for a one-shot, which is handed its clip separately, so that searches by clip can
  // find the source.
  source->clip = clip;
  source->SetVolume(volume);
  source->spatialBlend = spatialBlend;
  return source;
}

bool SoundSource::PlayClip2D(const Clip& clip, float volume) {
  AudioSource* source = Prepare(clip, volume, kNonPositional);
  if (!source) return false;
  source->PlayOneShot(clip, volume);
  return true;
}

bool SoundSource::PlayClip3D(const Clip& clip, Vec3 atPosition, float volume) {
  AudioSource* source = Prepare(clip, volume, kPositional);
  if (!source) return false;
  source->Object().SetPosition(atPosition);
  source->Play();
  return true;
}

bool SoundSource::IsSoundPlaying(std::string_view soundName) const {
  return std::ranges::any_of(m_AudioSourceUsingList,
                             [&](const AudioSourceInfo& info) { return info.Holds(soundName); });
}

// Gives null when the pool is at its limit. The list shares ownership of the player, which
// therefore lives on when the caller drops the pointer.
std::shared_ptr<ISoundPlayer> SoundSource::CreateSoundPlayer(std::string name) {
  AudioSource* source = PopIdleSource();
  if (!source) return nullptr;
  // Keeps Stop from returning the source to the pool while the player is silent.
  m_AudioSourceUsingList.back().isHeldByPlayer = true;
  return m_SoundPlayerList.emplace_back(std::make_shared<SoundPlayer>(*source, *this, std::move(name)));
}

void SoundSource::StopAndReleaseSoundPlayer(std::string_view name) {
  if (name.empty()) return;
  // Of several players with one name, only the first in the list is released.
  const auto player = std::ranges::find(m_SoundPlayerList, name, &ISoundPlayer::Name);
  if (player != m_SoundPlayerList.end()) (*player)->Release();
}

void SoundSource::RemoveSoundPlayer(const ISoundPlayer* player) {
  // Compared by address, since names need not be unique.
  std::erase_if(m_SoundPlayerList, [player](const auto& listed) { return listed.get() == player; });
}

}  // namespace Game::Sound
