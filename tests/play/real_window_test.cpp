// The program that players start, in a real window and under a real mouse.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "play/harness/player.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;
using namespace std::literals;

constexpr Vec2i kScreen{1080, 1920};
constexpr int kShrinkage = 4;
constexpr Vec2i kWindow = kScreen / kShrinkage;

// Where things are on the screen.
struct Route {
  Vec2 card, closeTutorial, recentre;
  Cell cell;
};

Route Rehearse() {
  Player player;
  Route route;
  player.ReachMenu();
  route.card = player.Element("Panel_Menu/crab").rect.Center();
  player.Tap("Panel_Menu/crab");
  player.WaitForModel();
  route.closeTutorial = player.Element("Panel_Guide/close").rect.Center();
  player.CloseTutorial();
  route.recentre = player.Element("Btn_Remove").rect.Center();
  player.Tap("Btn_Remove");
  const std::vector<Cell> cells = player.Cells();
  route.cell = *std::ranges::find(cells, player.State().number, &Cell::number);
  return route;
}

// The game's pace is not known here, so each step is one that does no harm when it comes too early or once too often.
bool Repeat(const std::function<void()>& step, const std::function<bool()>& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + 3min;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(300ms);
  }
  return true;
}

TEST(RealWindow, ANewPlayerOpensAModelPaintsACellAndFindsItAgain) {
  const Route route = Rehearse();
  // Only for its data folder, until the window has closed.
  Player player;
  player.Kill();

  const VirtualDisplay display({800, 600});
  ChildProcess game({Built("orvella"), "--data", player.DataFolder(), "--set", "language=en_US"});
  const std::string window = display.FindWindow("Orvella");
  const std::string desktop = display.Xdotool("search --maxdepth 0 --name .*");
  display.Xdotool(fmt::format("windowmove {0} 0 0 windowsize --sync {0} {1} {2}", window, kWindow.x, kWindow.y));

  const auto click = [&](Vec2 point) {
    const Vec2i pixel = Vec2i(point.x, kScreen.y - point.y) / kShrinkage;
    display.Xdotool(fmt::format("mousemove {} {} click 1 sleep 0.15", pixel.x, pixel.y));
  };
  const auto hasReported = [&](const char* event, size_t times) {
    return [&player, event, times] { return player.Events(event).size() >= times; };
  };
  ASSERT_TRUE(Repeat([] {}, hasReported("s_mapinfo", 1))) << game.Errors();
  ASSERT_TRUE(Repeat([&] { click(route.card); }, hasReported("s_novice_guide", 1))) << game.Errors();
  ASSERT_TRUE(Repeat([&] { click(route.closeTutorial); }, hasReported("s_novice_guide", 2))) << game.Errors();

  const auto paintAndLookAway = [&] {
    display.Xdotool("windowfocus --sync " + window);
    click(route.recentre);
    // The first click zooms in, and keeps the cell under the mouse.
    for (int clicks = 0; clicks < 3; ++clicks) click(route.cell.Centre());
    // Losing the focus is a pause, which saves.
    display.Xdotool("mousemove 700 550 windowfocus " + desktop);
  };
  const auto isSaved = [&] { return player.Record("GameDatecrab")["SceneMap"][std::to_string(route.cell.id)] == 1; };
  ASSERT_TRUE(Repeat(paintAndLookAway, isSaved)) << game.Errors();

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Errors();
  player.Start();
  player.WaitForModel();
  const std::vector<Cell> cells = player.Cells();
  EXPECT_TRUE(std::ranges::find(cells, route.cell.id, &Cell::id)->painted);
}

}  // namespace
