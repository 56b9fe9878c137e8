// What follows the last cell: the replay, the level-end windows and the finished model.

#include <algorithm>
#include <map>

#include "engine/core/files.h"
#include "play/harness/player.h"

namespace {

using namespace engine;
using namespace testing;
using nlohmann::json;

// Takes a picture of a replay under way, and expects the cells to have their colours up to some point of the order in
// which they were painted, and to be white from there on.
void ExpectReplayInPaintingOrder(Player& player, const std::string& model, const std::vector<Cell>& places) {
  std::map<int, Vec3> colours, shown;
  const json layers = json::parse(ReadFile(Built("resources") / "2d_X" / (model + ".json")).value());
  for (const json& cell : layers["0"]) colours[cell["id"]] = {cell["r"], cell["g"], cell["b"]};
  const Picture picture = player.Shot("replay");
  for (const Cell& cell : places) {
    const Color8 pixel = picture.At(cell.x, cell.y);
    shown[cell.id] = {pixel.r, pixel.g, pixel.b};
  }

  const json order = player.Record("GameDate" + model)["userPoints"]["0"];
  std::string looks;
  for (const int id : order) {
    const Vec3 white(255);
    if (glm::distance(colours[id], white) < 60) continue;
    looks += glm::distance(shown[id], colours[id]) < glm::distance(shown[id], white) ? 'c' : 'w';
  }
  EXPECT_THAT(looks, MatchesRegex("c{20,}w{20,}"));
}

TEST(Finish, TheModelIsReplayedAsItWasPaintedAndThenRewarded) {
  Player player({"screen=540x960"});
  player.Open("strawberry");
  // Out of the palette's order, and with the view dragged aside.
  player.TapAt(player.Ui("ColorBtton")[2].rect.Center());
  player.Drag({10, 500}, {90, 540});
  player.PaintAll();
  player.Wait(1);
  EXPECT_THAT(player.State().windows, ElementsAre("Panel_Time"));
  const std::vector<Cell> cells = player.Cells();
  ExpectReplayInPaintingOrder(player, "strawberry", cells);
  const int firstId = player.Record("GameDatestrawberry")["userPoints"]["0"][0];
  EXPECT_EQ(std::ranges::find(cells, firstId, &Cell::id)->number, 3);

  player.Until("Panel_Settlement/get_ad");
  player.Wait(0.5);
  player.Tap("get_ad");
  player.Until("Panel_GameFinish/btn_next");
  player.Wait(0.5);
  EXPECT_EQ(player.State().limit, 3010);
  EXPECT_FALSE(player.ShowsWindow("Panel_Settlement"));
  EXPECT_FALSE(player.Sees("btn_GOTO SCENES")) << "the strawberry belongs to no scene";

  player.Tap("btn_next");
  player.ReachMenu();
  EXPECT_THAT(player.State().windows, UnorderedElementsAre("Panle_Menu", "Panel_Time"));
  EXPECT_TRUE(player.Sees("strawberry/modle"));
  EXPECT_FALSE(player.Sees("strawberry/pro"));
  EXPECT_THAT(player.Cells(), IsEmpty());

  // The next model starts afresh.
  player.Open("crab");
  player.Paint(3);
  EXPECT_EQ(player.State().painted, 3);
}

TEST(Finish, AFinishedModelOpensToBeLookedAtAndReplaysWithoutASecondReward) {
  Player player({"screen=540x960"});
  player.Open("crab");
  player.PaintAll();
  player.Wait(1);
  const std::vector<Cell> places = player.Cells();

  player.Restart();
  player.Open("crab");
  EXPECT_EQ(player.TextOf("Process/Text"), "100%");
  for (const char* tool : {"ColorBtton", "Btn_Paintbucket", "Btn_Remove"}) EXPECT_FALSE(player.Sees(tool)) << tool;
  player.Tap("Btn_RePlay");
  player.Wait(1);
  ExpectReplayInPaintingOrder(player, "crab", places);

  player.Until("Panel_GameFinish/btn_GOTO SCENES");
  player.Wait(0.5);
  EXPECT_FALSE(player.ShowsWindow("Panel_Settlement"));
  player.Tap("btn_GOTO SCENES");
  player.WaitUntil("the scene is open", [&] { return player.ShowsWindow("Panel_CreateScenery"); });
  EXPECT_EQ(player.State().scene, "Dream Island");

  player.Quit();
  const json record = player.Record("userdate");
  EXPECT_EQ(record["All_Completed"], 1);
  EXPECT_EQ(record["Island_Completed"], 1);
  EXPECT_EQ(record["completcount"], 2);
}

TEST(Finish, TheModelCanBeTurnedOnceItsAnimationIsOver) {
  Player player;
  player.Finish("strawberry");
  player.Tap("get_ad");
  // How far a drag moves a corner of the model over the screen.
  const auto turn = [&] {
    const Vec2 before = player.Cells().front().Centre();
    player.Drag({400, 1000}, {700, 1000});
    return glm::distance(before, player.Cells().front().Centre());
  };
  EXPECT_EQ(turn(), 0);

  const Vec2 beforeRelease = player.Cells().front().Centre();
  player.Wait(4);
  EXPECT_LT(glm::distance(beforeRelease, player.Cells().front().Centre()), 0.5) << "the view must not jump";
  EXPECT_GT(turn(), 20);
}

}  // namespace
