// The offer that follows the free raise of the brush-step limit, and every way from it to the finish window.

#include "play/harness/player.h"

namespace {

using namespace testing;

constexpr char kCountdown[] = "Watch_Limt/time";

class LevelEndOffer : public Test {
 protected:
  // Leaves the player in front of the offer, half a second after its window opened, so the tests
  // count what is left of countdownSeconds from there.
  void Reach(int countdownSeconds) {
    player.emplace(Player::Settings{}, Player::Records{{"userdate", {{"SceneGuide", true}}},
                                                       {"GlobalDate", {{"time_countdown", countdownSeconds}}}});
    player->Finish("strawberry");
    player->Tap("get_ad");
    player->Until("Watch_Limt");
    player->Wait(0.5);
    // Read after the free raise, so that a later difference comes from the offer alone.
    limit = player->State().limit;
  }

  bool HasGoneOn() { return player->ShowsWindow("Panel_GameFinish") && !player->ShowsWindow("Panel_Settlement"); }

  std::optional<Player> player;
  int limit = 0;
};

TEST_F(LevelEndOffer, WithoutACountdownWaitsUntilItIsDeclined) {
  Reach(-1);
  EXPECT_FALSE(player->Sees(kCountdown));
  player->Wait(30);
  player->Tap("giveup");
  EXPECT_TRUE(HasGoneOn());
  EXPECT_EQ(player->State().limit, limit);
}

TEST_F(LevelEndOffer, RunsOutAndGrantsNothing) {
  Reach(3);
  EXPECT_EQ(player->TextOf(kCountdown), "3");
  player->Shot("countdown");
  // The 3 seconds began half a second ago: two more make about 2.5, which shows 1, and a third
  // makes 3.5, past the end.
  player->Wait(2);
  EXPECT_EQ(player->TextOf(kCountdown), "1");
  player->Wait(1);
  EXPECT_TRUE(HasGoneOn());
  EXPECT_EQ(player->State().limit, limit);
}

TEST_F(LevelEndOffer, TakenAtTheLastMomentIsGrantedAfterItsWindowHasGone) {
  Reach(1);
  player->Tap("reward_ad");
  player->Until("HousePlayer");
  // The countdown of 1 runs out during this wait, and the tap must still count.
  player->Wait(6);
  EXPECT_TRUE(HasGoneOn());
  EXPECT_GT(player->State().limit, limit);
}

}  // namespace
