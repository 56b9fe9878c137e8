/*
 * Plays clips on SDL_mixer's channels and gives each sound that starts a voice number of its own.
 * Play takes a free channel, converts the clip at its first use and notes the voice in that
 * channel's slot. SetVolume and Stop look the voice up there, so a voice whose channel has gone to
 * a later sound matches nothing and the call has no effect. If the device did not open, Play gives
 * out no voices at all.
 */
#include "host/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace host {
namespace {

using namespace engine;

constexpr int kSampleRate = 44100, kSpeakers = 2;
// About 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;
constexpr int kNoFormatChanges = 0, kForever = -1;

// With no sound card, the system's sound library would fill the terminal with complaints.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::vector<std::uint8_t> ToDeviceFormat(const AudioClip& clip) {
  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, clip.Channels(), clip.SampleRate(), AUDIO_S16SYS, kSpeakers, kSampleRate),
      SDL_FreeAudioStream);
  if (!stream) return {};
  SDL_AudioStreamPut(stream.get(), clip.Samples().data(), static_cast<int>(clip.Samples().size_bytes()));
  // Without the flush the stream would hold back the last samples, and the size that is asked for
  // next would be too small.
  SDL_AudioStreamFlush(stream.get());
  std::vector<std::uint8_t> bytes(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

}  // namespace

SdlMixer::SdlMixer() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, kNoFormatChanges) == 0;
  if (isOpen_) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Info("Playing without sound: {}", SDL_GetError());
  }
}

SdlMixer::~SdlMixer() {
  // Freeing a chunk halts the channels that still play it, so this comes before the mixer closes.
  // Within an entry the chunk goes before its bytes, because it is declared after them.
  converted_.clear();
  if (isOpen_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops) {
  constexpr int kAnyGroup = -1;
  const int channel = isOpen_ ? Mix_GroupAvailable(kAnyGroup) : -1;
  Mix_Chunk* chunk = channel >= 0 ? ChunkOf(clip) : nullptr;
  if (!chunk) return VoiceId::None;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loops ? kForever : 0);
  return voices_[channel] = VoiceId{++lastVoice_};
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void SdlMixer::Stop(VoiceId voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void SdlMixer::SetPaused(bool paused) {
  constexpr int kEveryChannel = -1;
  if (isOpen_) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

std::optional<int> SdlMixer::ChannelOf(VoiceId voice) const {
  const auto entry = std::ranges::find(voices_, voice);
  // None is ruled out by itself, since a slot that was never given a voice might compare equal to
  // it.
  if (voice == VoiceId::None || entry == voices_.end()) return std::nullopt;
  return static_cast<int>(entry - voices_.begin());
}

Mix_Chunk* SdlMixer::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
  // The key shares ownership of the clip, so a converted clip stays in memory as long as the
  // mixer. A clip that could not be converted keeps its entry with a null chunk: it is not tried
  // again, and Play drops it each time.
  const auto [entry, isNew] = converted_.try_emplace(clip);
  auto& [bytes, chunk] = entry->second;
  if (isNew) {
    bytes = ToDeviceFormat(*clip);
    // The chunk only points at the bytes, so they must not be changed or moved while it exists.
    // Entries of a map stay in place when others are added.
    if (!bytes.empty()) chunk.reset(Mix_QuickLoad_RAW(bytes.data(), bytes.size()), Mix_FreeChunk);
  }
  return chunk.get();
}

}  // namespace host
