// What the player finds again after leaving a model, a quit or a crash.

#include <algorithm>
#include <set>

#include "play/harness/player.h"
#include "support/altered_resources.h"

namespace {

using namespace testing;
using nlohmann::json;

// A set makes two states comparable whatever order the cells are listed in.
std::set<int> PaintedIds(Player& player) {
  std::set<int> ids;
  for (const Cell& cell : player.Cells()) {
    if (cell.painted) ids.insert(cell.id);
  }
  return ids;
}

// The ids stand in the order in which the cells were painted, so this also shows whether a resumed
// model appends to its list or rebuilds it.
std::vector<int> SavedOrder(const Player& player, const std::string& model) {
  return player.Record("GameDate" + model)["userPoints"]["0"];
}

TEST(Saving, AQuitInMidModelResumesWithTheSameCellsPaintedAndGoesOnInTheirOrder) {
  Player player;
  player.Open("strawberry");
  player.Paint(25);
  const std::set<int> painted = PaintedIds(player);
  ASSERT_THAT(painted, SizeIs(25));

  player.Restart();
  // Read before anything more is painted, this is the list of 25 ids that the quit left behind.
  std::vector<int> order = SavedOrder(player, "strawberry");
  player.WaitForModel();
  EXPECT_FALSE(player.ShowsWindow("Panle_Menu"));
  EXPECT_EQ(PaintedIds(player), painted);
  // Each painted cell costs one step, and the count is kept over the restart: 3000 - 25 = 2975.
  EXPECT_EQ(player.State().steps, 3000 - 25);

  // A pause saves too, since the system may end a game that is in the background.
  player.Paint(1);
  // Both sets are sorted, as set_difference requires, and differ by the one new cell. Its id goes
  // to the end of the saved order, where the game has to put it as well.
  std::ranges::set_difference(PaintedIds(player), painted, std::back_inserter(order));
  player.Pause();
  // A kill gives the game no chance to save, so the 26 ids found afterwards were written by the
  // pause.
  player.Kill();
  EXPECT_THAT(SavedOrder(player, "strawberry"), AllOf(SizeIs(26), ContainerEq(order)));
}

// The strawberry gets 5 cells and the crab 9, so that progress stored under the wrong model would
// show in the counts.
TEST(Saving, EachModelKeepsItsOwnProgressAlsoWhenItIsLeftWhileItAppears) {
  Player player;
  player.Open("strawberry");
  player.Paint(5);
  const std::set<int> painted = PaintedIds(player);
  player.Open("crab");
  player.Paint(9);

  player.ReachMenu();
  player.Tap("Panel_Menu/strawberry");
  player.Until("Btn_Return");
  // Short enough that the model is still appearing. Leaving now must not store a half-shown model
  // as the strawberry's progress.
  player.Wait(0.3);
  player.Tap("Btn_Return");
  player.Until("Panel_Menu");
  player.Kill();

  player.Start();
  player.Until("Panel_Menu");
  player.Open("strawberry");
  EXPECT_EQ(PaintedIds(player), painted);
  EXPECT_THAT(SavedOrder(player, "strawberry"), UnorderedElementsAreArray(painted));
  EXPECT_THAT(SavedOrder(player, "crab"), SizeIs(9));
}

TEST(Saving, AModelIsSafeFromTheMomentOfItsLastCell) {
  Player player;
  player.Open("strawberry");
  player.PaintAll();
  const std::set<int> painted = PaintedIds(player);
  // The kill follows the last cell directly, with no pause, quit or return to the menu that could
  // have saved the model.
  player.Kill();

  EXPECT_THAT(SavedOrder(player, "strawberry"), UnorderedElementsAreArray(painted));
  player.Start();
  player.Until("Panel_Menu");
  EXPECT_EQ(player.Model("strawberry").progress, 1);
}

TEST(Saving, AQuitOutsideAModelStoresThePlayersRecordButNoStaleProgress) {
  // The last saved progress is the strawberry's, while the record's current model becomes the finished crab.
  const json progress = {{"strawberry", 0.5}, {"crab", 1}};
  // Writing the last progress under the current model at the quit would turn the crab's 1 into
  // 0.5, which the comparison of the whole table would catch.
  Player player({}, {{"userdate", {{"Level", "strawberry"}, {"pro", 0.5}, {"pros", progress}}}});
  player.Open("crab");
  player.ReachMenu();
  player.Quit();
  EXPECT_EQ(player.Record("userdate")["IsGuide"], true);
  EXPECT_EQ(player.Record("userdate")["pros"], progress);
}

TEST(Saving, APauseInASceneStoresThePlayersRecordAndTheProps) {
  Player player;
  player.Enter("Dream Town");
  // With no currency record before the pause, the one found after it must come from the pause
  // itself.
  ASSERT_EQ(player.Record("currency"), nullptr);
  player.Pause();
  EXPECT_NE(player.Record("userdate"), nullptr);
  EXPECT_EQ(player.Record("currency")["BoomCount"], 3);
}

TEST(Saving, PlayTimeRunsOnlyWhileTheModelIsOpen) {
  Player player;
  player.Open("strawberry");
  player.Wait(10);
  player.ReachMenu();
  const double played = player.Record("usetime")["strawberry"];
  // The 10 seconds of waiting count, and so does some time around opening and leaving the model,
  // hence a range above 10.
  EXPECT_THAT(played, AllOf(Gt(12), Lt(16)));

  player.Wait(20);
  player.Restart();
  // Neither the 20 seconds in the menu nor the restart may add to the time, so the values must be
  // exactly equal.
  EXPECT_EQ(player.Record("usetime")["strawberry"], played);
  player.Open("strawberry");
  player.Quit();
  EXPECT_NEAR(player.Record("usetime")["strawberry"].get<double>(), played + 2.5, 1);
}

// Without bytes the file is missing for the game; with bytes they take the place of its contents.
struct Damage {
  const char* name;
  const char* file;
  std::optional<std::string_view> bytes;
};

// The cell files fail at different stages: one is absent, one breaks off in the middle of its
// JSON, and one parses but names a colour number that the palette lacks.
const Damage kDamages[] = {
    {"CellsMissing", "2d_X/crab.json", std::nullopt},
    {"CellsGarbled", "2d_X/crab.json", R"({"0":[{"x":)"},
    {"NumberOffThePalette", "2d_X/crab.json", R"({"0":[{"Index":20}]})"},
    {"VoxelsGarbled", "Voxels/crab.bytes", "VOX garbled"},
};

class DamagedModel : public TestWithParam<Damage> {};

// The stored record asks for the damaged crab to be resumed at the start. The game has to report
// it, fall back to the menu, and leave the crab's records exactly as they were.
TEST_P(DamagedModel, LeadsToAWorkingMenuAndKeepsItsProgress) {
  const AlteredResources resources;
  resources.Replace(GetParam().file, GetParam().bytes);
  const json progress = {{"SceneMap", {{"1", 1}}}, {"userPoints", {{"0", {1}}}}};
  const json resumed = {{"pros", {{"crab", 0.25}}}, {"curentState", 1}, {"LastGMap", "crab"}};
  Player player({resources.Argument()}, {{"GameDatecrab", progress}, {"userdate", resumed}});

  // Once as the model to resume, and once by choice, after another model.
  player.ReachMenu();
  EXPECT_THAT(player.Errors(), HasSubstr("crab"));
  player.Open("strawberry");
  player.Paint(2);
  player.ReachMenu();
  player.Tap("Panel_Menu/crab");
  player.Wait(1);
  // The tap on the crab must leave the menu standing, with no half-opened model behind it.
  EXPECT_THAT(player.State().windows, UnorderedElementsAre("Panle_Menu", "Panel_Time"));

  // A pause saves, and here it comes right after the failed opening, when an empty model could be
  // written over the crab's progress or the strawberry's.
  player.Pause();
  player.Resume();
  player.Open("strawberry");
  EXPECT_EQ(player.State().painted, 2);
  player.Quit();
  EXPECT_EQ(player.Record("GameDatecrab"), progress);
  EXPECT_EQ(player.Record("userdate")["pros"]["crab"], 0.25);
}

INSTANTIATE_TEST_SUITE_P(, DamagedModel, ValuesIn(kDamages), [](const auto& info) { return info.param.name; });

}  // namespace
