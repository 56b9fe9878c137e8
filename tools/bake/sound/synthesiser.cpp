#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace bake {
namespace {

constexpr double kRingSeconds = 4;  // Longer than any release and the room's answer to it.
constexpr float kInaudible = 1e-3f;

size_t SampleAt(double seconds) { return size_t(std::llround(seconds * kSampleRate)); }

// What a level is multiplied by at each sample to fall to about a third in that time.
float FallPerSample(float seconds) { return std::exp(-1 / (seconds * kSampleRate)); }

// Rises from 0 to 1 with no corner at either end, which the ear would hear as a click.
float Ramp(float progress) {
  const float t = std::clamp(progress, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void AddPartial(const Note& note, const Partial& partial, std::span<float> span) {
  const Instrument& instrument = note.instrument;
  const double turnsPerSample = note.frequency * partial.ratio / kSampleRate;
  if (turnsPerSample >= 0.5) return;  // Too high for the sample rate: it would come back as a false low tone.

  const float attack = instrument.attack * kSampleRate, release = instrument.release * kSampleRate;
  const float fall = FallPerSample(partial.decay), bendFall = FallPerSample(instrument.bendDecay);
  float level = partial.level;
  double bend = instrument.bend, turn = 0;
  for (size_t i = 0; i < span.size() && level > kInaudible * kInaudible; ++i) {
    const float envelope = Ramp(i / attack) * Ramp((span.size() - i) / release);
    span[i] += note.level * level * envelope * std::sin(float(2 * std::numbers::pi * turn));
    turn += turnsPerSample * (1 + bend);
    turn -= int(turn);
    level *= fall;
    bend *= bendFall;
  }
}

// A few muffled echoes whose lengths share no factor, so that they blur into a room.
void AddRoom(Samples& sound, float amount) {
  constexpr size_t kEchoLengths[] = {1973, 2357, 2749, 3301, 3911, 4603};
  constexpr float kFeedback = 0.72f, kBrightness = 0.3f;
  const Samples dry = sound;
  for (const size_t length : kEchoLengths) {
    Samples line(length);
    float muffled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& delayed = line[i % length];
      muffled += (delayed - muffled) * kBrightness;
      delayed = dry[i] + muffled * kFeedback;
      sound[i] += muffled * amount / std::size(kEchoLengths);
    }
  }
}

// Lays everything past `length` over the start, as the previous round of a loop would.
void WrapAround(Samples& sound, size_t length) {
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void ScaleToPeak(Samples& sound, float peak) {
  const float loudest = std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
  if (loudest == 0) return;
  for (float& sample : sound) sample *= peak / loudest;
}

void TrimSilence(Samples& sound) {
  while (!sound.empty() && std::abs(sound.back()) < kInaudible) sound.pop_back();
}

}  // namespace

Samples Perform(const Score& score) {
  Samples sound(SampleAt(score.seconds + kRingSeconds));
  for (const Note& note : score.notes) {
    const auto span = std::span(sound).subspan(SampleAt(note.start), SampleAt(note.length + note.instrument.release));
    for (const Partial& partial : note.instrument.partials) AddPartial(note, partial, span);
  }
  if (score.room > 0) AddRoom(sound, score.room);
  if (score.loop) WrapAround(sound, std::max<size_t>(SampleAt(score.seconds), 1));
  ScaleToPeak(sound, score.peak);
  if (!score.loop) TrimSilence(sound);
  return sound;
}

}  // namespace bake
