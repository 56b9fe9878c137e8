/*
 * Drives the sound manager against a mixer that only records what it is told, so tests can read
 * which clips were started and what the looping track's name and volume are. The fixture hands
 * that mixer to the platform and registers six short clips before each test. A test then calls the
 * manager, lets frames or seconds pass, and compares the mixer's notes, the scene's audio sources
 * or the stored preferences with what it expects.
 */
#include "engine/device/preferences.h"
#include "engine/resources/assets.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;

// A loudspeaker that takes notes.
struct ListeningMixer : Mixer {
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loops) override {
    started.push_back(clip->Name());
    // Only a looping clip counts as music. It draws its voice number here, and the return below
    // hands out that same number, while a one-shot draws a fresh one there.
    if (loops) music = clip->Name(), musicVolume = volume, musicVoice = VoiceId(++voices);
    return VoiceId(loops ? voices : ++voices);
  }
  void SetVolume(VoiceId voice, float volume) override {
    if (voice == musicVoice) musicVolume = volume;
  }
  void Stop(VoiceId voice) override {
    // Only the name is cleared, so an empty name means that no loop is playing, while musicVolume
    // keeps its last value.
    if (voice == musicVoice) music.clear();
  }

  std::vector<std::string> started;
  std::string music;
  float musicVolume = 0;
  VoiceId musicVoice = VoiceId::None;
  unsigned voices = 0;
};

class SoundManagerTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override { platform.mixer = &mixer; }

  // Each sound lasts half a second.
  void SetUp() override {
    EngineTest::SetUp();
    for (const std::string name : {"tap", "pop", "ding", "boom", "waltz", "tango"}) {
      // 50 samples in one channel at 100 per second give the half second.
      Assets::Register("Sounds/" + name, [] { return std::make_shared<AudioClip>(std::vector<int16_t>(50), 1, 100); });
    }
  }

  static SoundManager& Sounds() { return SoundManager::Instance(); }
  static SceneObject& Sources() { return Sounds().Object().Child("[_SOUND]"); }

  ListeningMixer mixer;
};

TEST_F(SoundManagerTest, AnEffectPlaysOncePerFrameInEveryMode) {
  using enum SoundManager::PlayMode;
  EXPECT_FALSE(Sounds().PlaySound2D("unknown"));
  for (const auto mode : {Immediate, PerFrame, LateFrame}) {
    Sounds().m_PlayMode = mode;
    mixer.started.clear();
    for (const char* name : {"tap", "pop", "tap"}) EXPECT_TRUE(Sounds().PlaySound2D(name));
    // In Immediate mode tap and pop start at once and the second tap is swallowed, though its call
    // still returns true. The other modes start nothing before a frame runs.
    EXPECT_EQ(mixer.started.size(), mode == Immediate ? 2u : 0u);
    RunFrames();
    // A new frame lifts the limit, so tap is heard again and becomes the third entry.
    Sounds().PlaySound2D("tap");
    RunFrames();
    EXPECT_THAT(mixer.started, ElementsAre("tap", "pop", "tap"));
  }
}

TEST_F(SoundManagerTest, SourcesAreMadeAsNeededAndComeBackWhenSilent) {
  for (const char* name : {"tap", "pop", "ding"}) Sounds().PlaySound2D(name);
  Sounds().PlaySound3D("boom", {1, 2, 3});
  // Sources are numbered from 0, so the fourth sound sits on sound_3.
  EXPECT_EQ(Sources().Child("sound_3").Position(), Vec3(1, 2, 3));

  Sounds().StopSound("pop");
  EXPECT_FALSE(Sounds().IsSoundPlaying("pop"));
  EXPECT_TRUE(Sounds().IsSoundPlaying("tap"));
  RunSeconds(1);
  EXPECT_THAT(Sources().GetAllBelow<AudioSource>(), IsEmpty());
  Sounds().PlaySound2D("tap");
  EXPECT_TRUE(Sources().Child("sound_1").IsActive()) << "the one that has been idle longest";
  // Still the four sources of the start: the last tap reused one instead of adding a fifth.
  EXPECT_EQ(Sources().ChildCount(), 4);
}

TEST_F(SoundManagerTest, APlayerKeepsItsSourceUntilItIsReleased) {
  const auto player = Sounds().CreateSoundPlayer("engine");
  RunFrames(2);
  Sounds().StopAllSound();
  // Three effects look for sources here. Had the player's idle source been given away, IsPlaying
  // would now be true.
  for (const char* name : {"tap", "pop", "ding"}) Sounds().PlaySound2D(name);
  EXPECT_FALSE(player->IsPlaying());
  player->SetLoop(true);
  player->Play("boom");
  RunSeconds(1);
  // The clip lasts half a second, so it is still there after one second only because it loops.
  EXPECT_EQ(mixer.music, "boom");

  Sounds().StopAndReleaseSoundPlayer("engine");
  // The released player may still be called, but it no longer brings the music back.
  player->Play("boom");
  EXPECT_EQ(mixer.music, "");
}

TEST_F(SoundManagerTest, TheStoredSwitchesHoldFromTheStart) {
  Preferences::SetInt("UI_SoundOff", 1);
  Preferences::SetInt("UI_BGM", 2);
  EXPECT_FALSE(Sounds().PlaySound2D("tap"));
  // The track is accepted although music is off, and EnableBGM starts it later, which is why waltz
  // comes before tap in the list.
  EXPECT_TRUE(Sounds().PlayBGM("waltz"));
  EXPECT_THAT(mixer.started, IsEmpty());

  Sounds().OpenSound();
  Sounds().EnableBGM();
  Sounds().PlaySound2D("tap");
  Sounds().DisableSound();
  EXPECT_TRUE(Sounds().PlaySound2D("pop"));
  EXPECT_THAT(mixer.started, ElementsAre("waltz", "tap"));
  // DisableSound silences pop without storing anything, so both switches are still at 0.
  // DisableBGM below does store its switch.
  EXPECT_EQ(Preferences::GetInt("UI_SoundOff") + Preferences::GetInt("UI_BGM"), 0);

  Sounds().DisableBGM();
  EXPECT_EQ(mixer.music, "");
  EXPECT_EQ(Preferences::GetInt("UI_BGM"), 1);
}

TEST_F(SoundManagerTest, ACrossFadeTakesOneTrackDownAndTheNextUp) {
  Sounds().PlayBGM("waltz", 0.8f);
  // Fading to the track that is already playing changes nothing, so the volume stays at 0.8
  // halfway through.
  Sounds().CrossFadeBGM("waltz", 1, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(mixer.musicVolume, 0.8f);

  Sounds().CrossFadeBGM("tango", 1, 1, 0.6f);
  // One second down from 0.8 passes 0.4 and reaches 0, then one second up to 0.6 passes 0.3. The
  // empty name matches any track, so at the turning point only the volume is checked.
  const std::pair<const char*, float> everyHalfSecond[] = {{"waltz", 0.4f}, {"", 0}, {"tango", 0.3f}, {"tango", 0.6f}};
  for (const auto& [track, volume] : everyHalfSecond) {
    RunSeconds(0.5f);
    EXPECT_THAT(mixer.music, testing::StartsWith(track));
    EXPECT_NEAR(mixer.musicVolume, volume, 0.03f);
  }
}

TEST_F(SoundManagerTest, ANewFadeEndsTheRunningOne) {
  std::vector<std::string> ends;
  Sounds().PlayBGM("waltz");
  Sounds().StopBGMFadeOut(1, [&] { ends.push_back("out"); });
  Sounds().PlayBGMFadeIn("tango", 0, 1, [&] { ends.push_back("in"); });
  RunSeconds(2);
  // The fade-out was cut short, so its callback never runs, although two seconds would have been
  // enough for both fades.
  EXPECT_THAT(ends, ElementsAre("in"));
  EXPECT_EQ(mixer.music, "tango");
  EXPECT_EQ(mixer.musicVolume, 1);
}

}  // namespace
