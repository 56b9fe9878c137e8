// From the start of the program to the first painted cell.

#include "play/harness/player.h"
#include "support/altered_resources.h"

namespace {

using namespace testing;

// A new player meets the loading window alone, then the menu, with all 3000 steps, no progress on
// any model and nothing in the error output.
TEST(Start, ANewPlayerComesThroughTheLoadingScreenToTheMenu) {
  Player player;
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("Panle_Loading"));

  player.ReachMenu();
  const GameState state = player.State();
  EXPECT_THAT(state.windows, UnorderedElementsAre("Panle_Menu", "Panel_Time"));
  EXPECT_EQ(state.steps, 3000);
  EXPECT_THAT(player.Models(), Each(Field(&ModelEntry::progress, 0)));
  EXPECT_EQ(player.Errors(), "");

  // The flag is stored after the first start has cleared the store, so the next one finds it.
  player.Restart();
  player.ReachMenu();
  EXPECT_TRUE(player.ShowsWindow("Panel_Time"));
}

// One second after the start the game is still loading and holds none of the saved records. If it
// saved now, its empty values would replace the crab's 0.5.
TEST(Start, APauseOrAQuitBeforeTheRecordsAreLoadedLeavesThemAlone) {
  const nlohmann::json saved = {{"pros", {{"crab", 0.5}}}};
  Player player({}, {{"userdate", saved}});
  player.Wait(1);
  player.Pause();
  player.Resume();
  player.Quit();
  EXPECT_EQ(player.Record("userdate"), saved);
  EXPECT_EQ(player.Record("timeforgame"), nullptr);
}

// The record asks to resume a model that the game does not have. It has to be passed over without
// an error and without a game_start event.
TEST(Start, AModelThatHasLeftTheGameIsNotResumed) {
  Player player({}, {{"userdate", {{"curentState", 1}, {"LastGMap", "dodo"}}}});
  player.ReachMenu();
  EXPECT_THAT(player.Events("game_start"), IsEmpty());
  EXPECT_EQ(player.Errors(), "");
}

TEST(Start, WithoutUsableTablesTheProgramEndsWithOneLineAndKeepsTheStore) {
  const AlteredResources resources;
  const nlohmann::json saved = {{"pros", {{"crab", 0.5}}}};
  // Two rounds: first the tables are there but unreadable, then the empty optional makes the file
  // missing.
  for (const std::optional<std::string_view> tables : {std::optional("no tables"), std::optional<const char*>()}) {
    resources.Replace("Config.bytes", tables);
    Player player({resources.Argument()});
    // The constructor has already started the game, which must be gone before the store is changed
    // under it.
    player.Kill();
    // With no mark of an earlier start beside it, so that loading the records would clear it.
    player.SetPref("userdate", saved.dump());
    player.Start();
    player.Wait(3);

    EXPECT_EQ(player.ExitCode(), EXIT_FAILURE);
    // The pattern covers the whole error output: a single line that names Config, with nothing
    // before or after it.
    EXPECT_THAT(player.Errors(), MatchesRegex("[^\n]*Config[^\n]*\n"));
    EXPECT_EQ(player.Record("userdate"), saved);
  }
}

// The strawberry comes first because it must open without the tutorial and must not use it up for
// the crab.
TEST(Tutorial, ComesWithTheFirstModelOfASceneAndIsReadPageByPage) {
  Player player;
  player.ReachMenu();
  player.Tap("Panel_Menu/strawberry");
  player.WaitForModel();
  EXPECT_FALSE(player.ShowsWindow("Panel_Guide")) << "the strawberry belongs to no scene";

  player.ReachMenu();
  player.Tap("Panel_Menu/crab");
  player.WaitForModel();
  // Each page has its own button, and the last one closes the window. Seeing the button before
  // tapping it shows that the page before has made way.
  for (const std::string button : {"btn_next", "btn_next2", "close_gui"}) {
    ASSERT_THAT(player.Ui("Panel_Guide/picture"), SizeIs(1));
    ASSERT_TRUE(player.Sees("Panel_Guide/" + button)) << button;
    player.Tap("Panel_Guide/" + button);
    player.Wait(1.5);
  }
  EXPECT_FALSE(player.ShowsWindow("Panel_Guide"));
  EXPECT_EQ(player.Events("s_novice_guide").back().params["status"], "1");

  // Once read to the end, the tutorial stays away, even after a restart and with another model.
  player.Restart();
  player.ReachMenu();
  player.Tap("Panel_Menu/cupcake");
  player.WaitForModel();
  EXPECT_FALSE(player.ShowsWindow("Panel_Guide"));
}

}  // namespace
