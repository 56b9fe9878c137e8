/*
 * Plays the shipped scores into samples and checks their length, loudness and edges, and tests the
 * reading of scores and the writing of WAV files on small inputs. Sound takes a name through the
 * whole path: file, score, samples. The limits on the shipped sounds are checks on content, so an
 * edited score can break them without any change to the code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "bake/sound/score.h"
#include "bake/sound/synthesiser.h"
#include "bake/sound/wav.h"
#include "bake/sources.h"

namespace bake {
namespace {

Samples Sound(const std::string& name) {
  return Perform(ReadScore(ReadSource(std::filesystem::path(ORVELLA_CONTENT) / "sounds" / (name + ".json"))));
}

// Takes the greatest distance from zero on either side. The sound must not be empty, as neither
// max nor min has an answer then.
float Loudest(const Samples& sound) { return std::max(std::ranges::max(sound), -std::ranges::min(sound)); }

TEST(Sounds, EffectsAreShortSoftDistinctAndFreeOfClicks) {
  std::set<Samples> heard;
  for (const char* name : {"button", "card_button", "paint", "color", "boo", "prompt", "cheer"}) {
    SCOPED_TRACE(name);
    const Samples sound = Sound(name);
    EXPECT_LT(sound.size(), 4 * kSampleRate);
    EXPECT_NEAR(Loudest(sound), 0.4, 0.2);
    // A sound that starts or stops away from zero makes the speaker jump, which is heard as a
    // click.
    EXPECT_NEAR(sound.front(), 0, 0.002);
    EXPECT_NEAR(sound.back(), 0, 0.002);
    // The set compares all samples, so two names with the same sound fail here.
    EXPECT_TRUE(heard.insert(sound).second);
  }
}

TEST(Sounds, TheMusicIsLongAndRunsSmoothlyThroughItsSeam) {
  const Samples music = Sound("background");
  EXPECT_GE(music.size(), 45 * kSampleRate);
  EXPECT_LT(Loudest(music), 0.4);

  // The last notes still ring at the seam, and the wave goes on there in the direction that it had.
  EXPECT_GT(Loudest(Samples(music.end() - kSampleRate / 100, music.end())), 0.01);
  // Continues the line through the last two samples: after 0.008 and 0.010 the first sample should
  // be close to 0.012.
  const float last = music.back(), beforeLast = music[music.size() - 2];
  EXPECT_NEAR(music.front(), last + (last - beforeLast), 0.0005);
}

TEST(Sounds, AScoreHasChordsHoldsAndRests) {
  const Score score =
      ReadScore(R"({"peak": 0.5, "tracks": [{"instrument": "pad", "step": 0.5, "notes": ["A4+A5 - | .", "- C#4"]}]})");
  const auto note = [](double start, double length, double frequency) {
    return testing::FieldsAre(testing::_, start, length, testing::DoubleNear(frequency, 0.01), 1);
  };
  // At a step of 0.5 the chord starts at 0 and the "-" stretches it to 1. The bar takes no time,
  // and the rest and the hold after it fill the time up to 2, where C#4 begins. Five steps make
  // 2.5 seconds.
  EXPECT_THAT(score.notes, testing::ElementsAre(note(0, 1, 440), note(0, 1, 880), note(2, 0.5, 277.18)));
  EXPECT_EQ(score.seconds, 2.5);

  for (const std::string track :
       {R"("instrument": "tuba", "step": 1, "notes": ["C4"])", R"("instrument": "pad", "step": 1, "notes": ["H4"])",
        R"("instrument": "pad", "step": -1, "notes": ["C4"])", R"("instrument": "pad", "step": 1, "notes": ["."])"}) {
    EXPECT_ANY_THROW(ReadScore(R"({"peak": 0.5, "tracks": [{)" + track + "}]}")) << track;
  }
}

TEST(Sounds, AreWrittenAsSixteenBitWav) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
  EXPECT_EQ(EncodeWav({1, -1}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\xff\x7f\x01\x80"s);
}

}  // namespace
}  // namespace bake
