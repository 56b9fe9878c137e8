/*
 * Plays sources through the real mixer, first on SDL's dummy device, where a hook reads the mixed
 * samples, then without a device, where only the clock tells how far a clip is. Constant levels
 * make volumes easy to add up. The last test reads WAV data without a mixer.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "host/audio/sdl_mixer.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace std::literals;

// One level for that long, at another rate than the device's.
std::shared_ptr<AudioClip> Hum(std::int16_t level, float seconds) {
  constexpr int kRate = 22050;
  return std::make_shared<AudioClip>(std::vector<std::int16_t>(kRate * seconds, level), 1, kRate);
}

class SoundTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override {
    // SDL reads the driver's name when the mixer opens the device, so it has to be set first; a
    // test that changes it must restart.
    setenv("SDL_AUDIODRIVER", audioDriver, true);
    platform.mixer = &mixer.emplace();
  }

  // Whether the device comes to play that level.
  bool Hears(int level) {
    const auto listen = [](void* self, Uint8* bytes, int length) {
      // The length is in bytes and a sample takes two, so this is the middle of the buffer: sample
      // 1024 of 2048 for 4096 bytes.
      static_cast<SoundTest*>(self)->level_ = reinterpret_cast<std::int16_t*>(bytes)[length / 4];
    };
    // Far from any level the tests wait for, so a value left from an earlier call cannot pass for
    // a new one.
    level_ = -1000;
    Mix_SetPostMix(listen, this);
    const auto isHeard = [&] { return std::abs(level_ - level) < 100; };
    for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(5ms)) {
      if (isHeard()) return true;
    }
    return false;
  }

  const char* audioDriver = "dummy";

 private:
  // Written by the audio thread while the test reads it.
  std::atomic<int> level_;

 protected:
  std::optional<host::SdlMixer> mixer;
};

TEST_F(SoundTest, SourcesReachTheDeviceWithTheirVolumes) {
  AudioSource& music = SceneObject::Create("music").Add<AudioSource>();
  music.clip = Hum(8000, 0.2f);
  music.loop = true;
  music.Play();
  EXPECT_TRUE(Hears(8000));

  music.SetVolume(0.5f);
  music.PlayOneShot(Hum(4000, 20), 0.5f);
  // The source's volume halves both: 8000 becomes 4000, and the one-shot, already at half its
  // 4000, becomes 1000. A second Play that added to the first would bring 9000.
  EXPECT_TRUE(Hears(4000 + 1000));
  music.Play();
  EXPECT_TRUE(Hears(4000 + 1000)) << "a second Play takes the place of the first";

  mixer->SetPaused(true);
  EXPECT_TRUE(Hears(0));
  mixer->SetPaused(false);
  EXPECT_TRUE(Hears(4000 + 1000));

  music.Object().SetActive(false);
  EXPECT_TRUE(Hears(0));
}

TEST_F(SoundTest, WithoutADeviceSourcesStillPlayByTheClock) {
  audioDriver = "none";
  // Runs Configure again, now with a driver that does not exist.
  Restart();
  AudioSource& source = SceneObject::Create("source").Add<AudioSource>();
  source.clip = Hum(8000, 0.5f);
  source.Play();
  RunSeconds(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Object().SetActive(false);
  // Playing an inactive source is remembered, not started; it begins when the object becomes
  // active.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Object().SetActive(true);
  RunSeconds(2);
  EXPECT_TRUE(source.IsPlaying()) << "it plays on waking, and loops";
  source.Object().Copy().DestroyNow();
  EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioClipTest, ReadsWavFilesAndRefusesBrokenOnes) {
  // The literal's suffix keeps the zero bytes, at the first of which a C string would end.
  const std::string wav =
      "RIFF\0\0\0\0WAVE"
      "note\1\0\0\0x\0"
      "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0"
      "data\4\0\0\0\1\0\xff\xff"s;
  const auto clip = AudioClip::FromWav(wav);
  ASSERT_TRUE(clip);
  EXPECT_THAT(std::vector(clip->Samples().begin(), clip->Samples().end()), testing::ElementsAre(1, -1));
  EXPECT_DOUBLE_EQ(clip->Duration(), 1.0 / 8000);
  // Cut off anywhere, from nothing at all to one byte short, the file must be refused.
  for (size_t length = 0; length < wav.size(); ++length) EXPECT_FALSE(AudioClip::FromWav(wav.substr(0, length)));
  EXPECT_FALSE(AudioClip::FromWav(std::string(wav).replace(32, 1, 1, '\0'))) << "no channels";
}

}  // namespace
