#include <cstdlib>

#include "play/harness/random_player.h"

namespace {

// ORVELLA_MOVES makes the games longer, and ORVELLA_SHOTS keeps a picture of where one went wrong.
int MovesPerGame() {
  const char* chosen = std::getenv("ORVELLA_MOVES");
  return chosen ? std::atoi(chosen) : 60;
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothing) {
  RandomPlayer player(GetParam());
  try {
    for (int move = 0; move < MovesPerGame(); ++move) player.MakeMove();
    player.ProveWayOn();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what() << "\nThe moves:\n" << player.Story();
    player.Shot("failure");
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, Seeds(2), testing::PrintToStringParamName());

}  // namespace
