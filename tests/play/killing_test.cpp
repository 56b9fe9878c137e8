// The game is killed while it starts, paints and saves.

#include <ranges>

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
    // Every cell is painted by hand, at a step each, and too little time passes for a step to come back.
    EXPECT_EQ(now.painted + now.steps, 3000) << "the cells are kept with the steps that they cost";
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

// A prop that paints is paid for with the cells that it painted: a kill right after gives back both.
struct PaintingProp {
  const char* button;
  int GameState::* stock;
  bool paintsAnyNumber;
};

void PrintTo(const PaintingProp& prop, std::ostream* out) { *out << prop.button; }

// The unpainted cell nearest the middle of the screen, where no button covers it; of the number, if one is given.
engine::Vec2 MiddlemostUnpainted(Player& player, std::optional<int> number) {
  std::vector<Cell> cells = player.Cells();
  std::erase_if(cells, [&](const Cell& cell) { return cell.painted || (number && cell.number != number); });
  return std::ranges::min(cells, {}, [](const Cell& cell) { return glm::distance(cell.Centre(), {540, 960}); })
      .Centre();
}

class KillingAfterAPaintingProp : public testing::TestWithParam<PaintingProp> {
 protected:
  Player player;
};

INSTANTIATE_TEST_SUITE_P(, KillingAfterAPaintingProp,
                         testing::Values(PaintingProp{"Btn_Paintbucket", &GameState::bucket, false},
                                         PaintingProp{"Btn_Boom", &GameState::bomb, true}),
                         [](const auto& info) { return std::string(info.param.button).substr(4); });

TEST_P(KillingAfterAPaintingProp, GivesBackItsCellsWithThePropSpent) {
  player.Open("strawberry");
  player.Paint(5);
  const GameState before = player.State();
  player.Tap(GetParam().button);
  player.TapAt(MiddlemostUnpainted(player, GetParam().paintsAnyNumber ? std::nullopt : std::optional(before.number)));
  player.Wait(1.5);
  const GameState after = player.State();
  ASSERT_GT(after.painted, before.painted + 20);
  ASSERT_EQ(after.*GetParam().stock, before.*GetParam().stock - 1);

  player.Kill();
  player.Start();
  player.Open("strawberry");
  const GameState now = player.State();
  EXPECT_EQ(now.painted, after.painted);
  EXPECT_EQ(now.*GetParam().stock, after.*GetParam().stock);
  EXPECT_EQ(now.steps, after.steps) << "the cells painted by hand are kept with the steps that they cost";
}

// The fill that completes a model is kept by the finish that follows its last cell: until then a kill, also one while
// the game is paused, gives back the bucket with the cells painted before, and after it the model is finished with the
// bucket spent.
TEST(KillingDuringAFinishingFill, KeepsTheBucketAndTheCellsTogether) {
  Player player;
  player.Open("strawberry");
  const std::vector<Cell> cells = player.Cells();
  const int left = cells.front().number;
  nlohmann::json painted;
  for (const Cell& cell : cells) painted[std::to_string(cell.id)] = cell.number == left ? 0 : 1;
  player.Quit();
  player.PatchRecord("GameDatestrawberry", {{"SceneMap", painted}});

  const struct {
    bool isFinished, isPaused;
  } kKills[] = {{false, false}, {false, true}, {true, false}};
  for (const auto [isFinished, isPaused] : kKills) {
    player.Start();
    player.Open("strawberry");
    player.Paint(1);
    const GameState before = player.State();
    ASSERT_EQ(before.number, left);
    player.Tap("Btn_Paintbucket");
    player.TapAt(MiddlemostUnpainted(player, left));
    isFinished ? player.Wait(1.5) : player.Frames(1);
    ASSERT_EQ(player.State().bucket, before.bucket - 1);
    if (isPaused) player.Pause();
    player.Kill();

    player.Start();
    player.ReachMenu();
    EXPECT_EQ(player.State().bucket, before.bucket - isFinished);
    EXPECT_EQ(player.Model("strawberry").progress == 1, isFinished);
    if (!isFinished) {
      player.Open("strawberry");
      EXPECT_EQ(player.State().painted, before.painted) << "the cell painted by hand before the fill";
      EXPECT_EQ(player.State().steps, before.steps);
    }
    player.Quit();
  }
}

// The cells that a bomb has painted when the game is paused are kept with the bomb spent, though it goes on after.
TEST(KillingWhilePausedDuringABomb, KeepsItsCellsWithTheBombSpent) {
  Player player;
  player.Open("strawberry");
  player.Paint(5);
  const GameState before = player.State();
  player.Tap("Btn_Boom");
  player.TapAt(MiddlemostUnpainted(player, std::nullopt));
  player.Frames(3);
  player.Pause();
  const GameState paused = player.State();
  ASSERT_GT(paused.painted, before.painted);
  player.Kill();

  player.Start();
  player.Open("strawberry");
  EXPECT_EQ(player.State().painted, paused.painted);
  EXPECT_EQ(player.State().bomb, before.bomb - 1);
  EXPECT_EQ(player.State().steps, before.steps);
}

// Leaving a model keeps its cells with the brush steps that they cost, for each model that the player goes on to.
TEST(KillingAfterLeaving, KeepsTheCellsWithTheStepsThatTheyCost) {
  Player player;
  int steps = 3000;
  for (const auto& [model, cells] : {std::pair("crab", 20), std::pair("strawberry", 7)}) {
    player.Open(model);
    player.Paint(cells);
    steps -= cells;
    ASSERT_EQ(player.State().steps, steps);
    player.ReachMenu();
    player.Wait(3);
  }
  player.Kill();

  player.Start();
  player.ReachMenu();
  EXPECT_EQ(player.State().steps, steps);
  player.Open("crab");
  EXPECT_EQ(player.State().painted, 20);
}

// The finish keeps the model finished and counted, with the steps spent and a bomb that finished it spent too, from the
// frame of its last cell on, while the bomb's last rings still spread.
TEST(KillingAtTheFinish, KeepsTheModelFinishedWithWhatItCost) {
  Player player;
  player.Open("crab");
  // Two neighbours are left: one for the brush, which zooms in on it, and one for the bomb.
  const std::vector<Cell> cells = player.Cells();
  const Cell& first = cells.front();
  const Cell& neighbour = std::ranges::min(
      cells | std::views::drop(1), {}, [&](const Cell& cell) { return glm::distance(cell.Centre(), first.Centre()); });
  nlohmann::json painted;
  for (const Cell& cell : cells)
    painted[std::to_string(cell.id)] = cell.id == first.id || cell.id == neighbour.id ? 0 : 1;
  player.Quit();
  player.PatchRecord("GameDatecrab", {{"SceneMap", painted}});

  player.Start();
  player.Open("crab");
  player.Paint(1);
  const GameState before = player.State();
  ASSERT_EQ(before.painted, before.total - 1);
  player.Tap("Btn_Boom");
  player.TapAt(MiddlemostUnpainted(player, std::nullopt));
  for (int frame = 0; frame < 30 && player.State().painted < before.total; ++frame) player.Frames(1);
  ASSERT_EQ(player.State().painted, before.total);
  player.Kill();

  player.Start();
  player.ReachMenu();
  const GameState now = player.State();
  EXPECT_EQ(player.Model("crab").progress, 1);
  EXPECT_EQ(player.Record("userdate")["All_Completed"], 1);
  EXPECT_EQ(now.bomb, before.bomb - 1);
  EXPECT_EQ(now.steps, before.steps);
}

TEST(KillingAtTheSettlement, GivesBackTheModelFinishedWithItsStepsSpent) {
  Player player;
  player.Finish("crab");
  const GameState finished = player.State();
  ASSERT_EQ(finished.steps, 3000 - finished.total);
  player.Kill();

  player.Start();
  player.ReachMenu();
  EXPECT_EQ(player.Model("crab").progress, 1);
  EXPECT_EQ(player.Record("userdate")["All_Completed"], 1);
  EXPECT_EQ(player.State().steps, finished.steps);
}

}  // namespace
