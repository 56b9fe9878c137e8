/*
 * Checks that the driver refuses what a player could not do: painting with no model open, or
 * reaching a button or a cell behind the tutorial window.
 */
#include "play/harness/player.h"

namespace {

using testing::HasSubstr;

TEST(SmokeTest, DriverDoesOnlyWhatAPlayerCould) {
  Player player;
  player.ReachMenu();
  EXPECT_THAT(player.Refusal("paint"), HasSubstr("no model is open"));

  player.Tap("Panel_Menu/crab");
  player.WaitForModel();
  EXPECT_THAT(player.Refusal("tap Panel_Game/Btn_Return"), HasSubstr("Panel_Guide"));
  EXPECT_THAT(player.Refusal("paint"), HasSubstr("Panel_Guide"));
  EXPECT_EQ(player.State().painted, 0);
}

}  // namespace
