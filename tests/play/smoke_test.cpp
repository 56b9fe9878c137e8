#include "play/harness/player.h"

namespace {

using testing::HasSubstr;

TEST(SmokeTest, ModelIsPaintedOverTwoRuns) {
  Player player;
  player.Open("strawberry");
  player.Paint(25);
  EXPECT_EQ(player.State().painted, 25);

  player.Restart();
  player.WaitForModel();
  EXPECT_EQ(std::ranges::count(player.Cells(), true, &Cell::painted), 25);
  player.PaintAll();
  EXPECT_EQ(player.State().painted, player.Model("strawberry").cells);
  EXPECT_EQ(player.Model("strawberry").progress, 1);
}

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
