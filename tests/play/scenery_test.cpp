/*
 * Plays through the scenes: models are placed from a list, locked ones are opened by a video, and
 * the placements must come back after a restart or a kill. Most tests first give the player
 * finished models through StartWith, then enter a scene, and read the result from the game's
 * state, the visible elements and the stored record. Placing takes about two seconds of flight and
 * drop, so checks on its outcome have to wait that long.
 */
#include "play/harness/player.h"
#include "support/altered_resources.h"

namespace {

using namespace testing;
using nlohmann::json;

constexpr char kWindow[] = "Panel_CreateScenery";

class SceneryPlayTest : public Test {
 protected:
  // A player who has that progress, and has seen the guides.
  void StartWith(const json& progress, const Player::Settings& settings = {}) {
    // The first start of a new player clears the store, so it has to be over before the records
    // are patched. The game is stopped while they change, and reads them at the next start. The
    // settings hold for that second start only.
    player.ReachMenu();
    player.Quit();
    player.PatchRecord("userdate", {{"pros", progress}, {"completcount", 1}, {"IsGuide", true}});
    player.PatchRecord("guide", {{"CreatSceneGuide", true}});
    player.Start(settings);
  }

  void Tap(std::string_view path) { player.Tap(fmt::format("{}/{}", kWindow, path)); }
  bool Sees(std::string_view path) { return player.Sees(fmt::format("{}/{}", kWindow, path)); }

  // Through the flight and the drop.
  void Place(std::string_view model) {
    Tap(model);
    player.Wait(2);
  }

  // The left edge on the screen gives a model's place in the list: a smaller value stands nearer
  // the front.
  float LeftOf(std::string_view model) { return player.Element(fmt::format("{}/{}", kWindow, model)).rect.min.x; }
  std::string MenuProgress(std::string_view scene) { return player.TextOf(fmt::format("{}/ProgressItem/Text", scene)); }

  Player player;
};

// The guide is followed from the finished painting to the scene, so this test does without
// StartWith, which marks the guides as seen.
TEST_F(SceneryPlayTest, AFinishedModelIsGuidedIntoItsSceneAndStaysThere) {
  player.Finish("crab");
  player.Tap("Panel_Settlement/get_ad");
  player.Until("Panel_GameFinish");
  player.Wait(1);
  player.Tap("Panel_GameFinish/btn_GOTO SCENES");
  player.Until(kWindow);
  player.Wait(1);
  EXPECT_EQ(player.State().scene, "Dream Island");

  player.Shot("guide");
  EXPECT_TRUE(Sees("crab/hand"));
  // During the guide a mask covers the other models, so the only way on is the crab that the hand
  // points at.
  EXPECT_THAT(player.Refusal("tap Panel_CreateScenery/palm_tree"), HasSubstr("Mask"));
  Tap("crab");
  // This picture is taken 0.8 seconds into the flight; together with the 1.2 seconds below it
  // makes the 2 seconds that Place waits.
  player.Wait(0.8);
  player.Shot("flight");
  player.Wait(1.2);
  player.Shot("landed");
  EXPECT_FALSE(Sees("hand"));
  EXPECT_FALSE(Sees("crab"));

  player.Kill();
  player.Start();
  player.Enter("Dream Island");
  EXPECT_THAT(player.State().placed, ElementsAre("crab"));
  EXPECT_FALSE(Sees("crab"));
  EXPECT_FALSE(Sees("hand"));
  // One event for each of the two entries. The one from before the kill still counts.
  EXPECT_THAT(player.Events("game_scene_start"), SizeIs(2));
}

// Placements are counted over all scenes: the bus in Dream Town is the first, the kitten in Dream
// Home the second, which brings up the rating window, and the cactus the third, which must not.
TEST_F(SceneryPlayTest, EachSceneKeepsItsOwnModelsAndOnlyTheSecondEverAsksForARating) {
  StartWith({{"bus", 1}, {"cactus", 1}, {"kitten", 1}});
  player.Enter("Dream Town");
  Place("bus");
  EXPECT_FALSE(player.ShowsWindow("Panel_Star"));
  Tap("btn_backtoScenes");
  player.Wait(1);
  EXPECT_EQ(MenuProgress("Dream Town"), "1/10");
  player.Shot("menu");

  player.Enter("Dream Home");
  EXPECT_THAT(player.State().placed, IsEmpty());
  Tap("kitten");
  // After 1.2 seconds the kitten has only just landed, and the window must not show yet. It has to
  // be there a second later, or the tap on its button fails.
  player.Wait(1.2);
  EXPECT_FALSE(player.ShowsWindow("Panel_Star"));
  player.Wait(1);
  player.Shot("rating");
  player.Tap("Panel_Star/cancle_btn");
  player.Wait(1);
  Place("cactus");
  EXPECT_FALSE(player.ShowsWindow("Panel_Star"));

  player.Restart();
  player.Enter("Dream Island");
  // Finished models belong to their own scenes: nothing placed elsewhere may appear in Dream
  // Island or count in its 0/10.
  EXPECT_THAT(player.State().placed, IsEmpty());
  Tap("btn_backtoScenes");
  player.Wait(1);
  EXPECT_EQ(MenuProgress("Dream Island"), "0/10");
  player.Enter("Dream Home");
  EXPECT_THAT(player.State().placed, ElementsAre("kitten", "cactus"));
  Tap("btn_backtoScenes");
  player.Wait(1);
  EXPECT_EQ(MenuProgress("Dream Home"), "2/10");
}

TEST_F(SceneryPlayTest, TheListPutsTheFurthestFirstFoldsAwayAndLeadsToPainting) {
  StartWith({{"bakery", 0.4}, {"windmill", 1}});
  player.Enter("Dream Town");
  player.Shot("list");
  // The list runs from the most to the least painted: the windmill at 1, the bakery at 0.4, then
  // the cottage and the scooter, which have no progress.
  EXPECT_LT(LeftOf("windmill"), LeftOf("bakery"));
  EXPECT_LT(LeftOf("bakery"), LeftOf("cottage"));
  EXPECT_LT(LeftOf("cottage"), LeftOf("scooter"));

  Tap("Btn_Close");
  EXPECT_FALSE(Sees("cottage"));
  Tap("btn_add");
  Tap("Btn_Choosemodel");
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Panel_Menu/Menubanner"));
  EXPECT_FALSE(player.ShowsWindow(kWindow));

  player.Enter("Dream Town");
  Tap("scooter");
  player.WaitForModel();
  player.Paint(5);
  player.Shot("painting");
  EXPECT_EQ(player.State().model, "scooter");
  EXPECT_FALSE(player.ShowsWindow(kWindow));
  // The scene was left twice, once for the menu and once for the scooter, and each time counts as
  // a finish.
  EXPECT_THAT(player.Events("game_scene_finish"), SizeIs(2));
}

TEST_F(SceneryPlayTest, WithNoVideoALockedModelStaysLocked) {
  // With ads.fill off there is no video to show, so asking to watch one leads to the second popup
  // and unlocks nothing.
  StartWith(json::object(), {"ads.fill=off"});
  player.Enter("Dream Town");
  Tap("clock_tower");
  player.Wait(0.5);
  player.Shot("offer");
  Tap("Popup_unLock/watch");
  player.Wait(0.5);
  Tap("Popup_noad/watch_noad");

  // The tick was left on, so the offer is not made again.
  Tap("clock_tower");
  player.Wait(0.5);
  EXPECT_FALSE(Sees("Popup_unLock"));
  Tap("Popup_noad/close_noad");
  EXPECT_TRUE(Sees("clock_tower/lock"));
  Tap("btn_backtoScenes");
  EXPECT_TRUE(player.ShowsWindow("Panle_Menu"));
}

// The first visit unlocks the fireplace by a video. After the restart a tap opens it at once,
// which shows that the unlocking was stored.
TEST_F(SceneryPlayTest, AVideoUnlocksAModelAndOpensIt) {
  StartWith(json::object());
  player.Enter("Dream Home");
  player.Wait(5);
  Tap("fireplace");
  player.Wait(0.5);
  Tap("Popup_unLock/watch");
  player.WaitForModel();
  EXPECT_EQ(player.State().model, "fireplace");

  player.Restart();
  player.Enter("Dream Home");
  Tap("fireplace");
  player.Wait(2);
  EXPECT_EQ(player.State().model, "fireplace");
}

TEST_F(SceneryPlayTest, WithoutItsResourcesASceneStillOpensAndCanBeLeft) {
  const AlteredResources resources;
  // Without bytes both files are missing: the description of the scenes and the picture of the
  // very model that is placed below.
  for (const char* file : {"Scenery/scenes.json", "MapUI/bus.png"}) resources.Replace(file, std::nullopt);
  StartWith({{"bus", 1}}, {resources.Argument()});

  player.Enter("Dream Town");
  player.Shot("bare");
  // The drag turns to a scene that has lost its description, and must not bring the game down.
  player.Drag({300, 1000}, {700, 1200});
  Place("bus");
  Tap("btn_backtoScenes");
  player.Wait(1);
  EXPECT_EQ(MenuProgress("Dream Town"), "1/10");
}

// The placement is kept with its counts, which decide when the rating window shows.
TEST_F(SceneryPlayTest, APlacementOutlivesAKillCounted) {
  StartWith({{"crab", 1}, {"palm_tree", 1}});
  player.Enter("Dream Island");
  Place("crab");
  // The kill follows the placement without a pause or a quit, so the placement and its counts must
  // already be stored.
  player.Kill();

  player.Start();
  EXPECT_EQ(player.Record("userdate")["ALL_Deploy"], 1);
  EXPECT_EQ(player.Record("userdate")["Island_Deploy"], 1);
  player.Enter("Dream Island");
  EXPECT_THAT(player.State().placed, ElementsAre("crab"));
  // The stored count of 1 makes this the second placement. Had the kill lost the count, it would
  // be the first, and no rating window would show.
  Place("palm_tree");
  player.Wait(1);
  EXPECT_TRUE(player.ShowsWindow("Panel_Star"));
}

}  // namespace
