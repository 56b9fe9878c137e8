// The game is killed while it starts, paints and saves.

#include "play/harness/chance.h"
#include "play/harness/player.h"

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr int kKillsPerSeed = 4;
constexpr char kModel[] = "toadstool";

// Every "state" follows a save, so what it tells must outlive the process.
const std::vector<std::string> kPlay = {"paint 2",
                                        "pause",
                                        "state",
                                        "resume",
                                        "tap Btn_Magnifier",
                                        "paint 1",
                                        "pause",
                                        "state",
                                        "resume",
                                        "paint 1",
                                        "tap Btn_Return",
                                        "until Panel_Menu",
                                        "wait 0.5",
                                        fmt::format("tap Panel_Menu/{}", kModel),
                                        "paint 1",
                                        "pause",
                                        "state"};

class Killing : public testing::TestWithParam<int> {
 protected:
  // The first start wipes the store and writes its first records between these commands.
  void KillWhileStarting() {
    const std::vector<std::string> start(12, "wait 0.4");
    player.KillDuring(start, chance.Between(0, start.size()), chance.Between(0, 500) * 1us);
  }

  void KillWhilePlaying() {
    ReopenModel();
    const auto answers = player.KillDuring(kPlay, chance.Between(0, kPlay.size()), chance.Between(0, 1500) * 1us);
    for (size_t i = 0; i < answers.size(); ++i) {
      if (kPlay[i] == "state") saved = answers[i];
    }
  }

  void ReopenModel() {
    player.WaitUntil("the game has started", [&] { return player.Sees("Panel_Menu") || player.Sees("Panel_Game"); });
    if (!player.Sees("Panel_Game")) player.Open(kModel);
    const float recorded = player.Record("userdate").is_null() ? 0 : player.Record("userdate")["pro"].get<float>();
    player.WaitForModel();

    const GameState now = player.State();
    EXPECT_GE(now.painted, saved.painted);
    EXPECT_LE(now.steps, saved.steps);
    EXPECT_LE(now.magnifier, saved.magnifier);
    // The cells and the progress are two records, which are stored both or not at all.
    EXPECT_FLOAT_EQ(recorded, static_cast<float>(now.painted) / now.total);
    saved = now;
  }

  Chance chance{GetParam()};
  Player player;
  GameState saved{.steps = 3000, .magnifier = 3};
};

TEST_P(Killing, LosesNothingThatWasSaved) {
  for (int kill = 0; kill < kKillsPerSeed; ++kill) {
    chance.OneIn(kill == 0 ? 2 : 5) ? KillWhileStarting() : KillWhilePlaying();
    EXPECT_THAT(player.Errors(), IsEmpty());
    player.Start();
  }
  ReopenModel();
  EXPECT_THAT(player.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, Killing, Seeds(1), testing::PrintToStringParamName());

// A prop is paid for when it works, whatever follows. Rewards that outlive a kill are in the tests of videos.
TEST(KillingAfterAProp, GivesNoneBack) {
  Player player;
  player.Open(kModel);
  player.Paint(1);
  for (int used = 0; used < 3; ++used) {
    player.Tap("Btn_Magnifier");
    player.Wait(1.5);
  }
  ASSERT_EQ(player.State().magnifier, 0);
  player.Kill();
  player.Start();
  player.ReachMenu();
  EXPECT_EQ(player.State().magnifier, 0);
}

}  // namespace
