#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "host/gles/gles_device.h"
#include "host/system/quit_signals.h"
#include "host/window/game_window.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;
using namespace std::literals;
using testing::ElementsAre;

// Notes what the game is told.
struct Witness : Component {
  void OnFrame() override {
    ++frames;
    passes.push_back(static_cast<const host::GlesDevice*>(Platform::Current().graphics)->GetStatistics().passes);
    if (Input::KeyPressed(Key::Back)) events.push_back("back");
    wheel += Input::Wheel();
    if (Input::TouchCount() == 2) {
      const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
      const Vec2 gap = first.position - second.position;
      if (Input::PointerPressed()) {
        firstGap = gap;
        presses.push_back({first.position, second.position});
      }
      if (Input::PointerReleased()) gapChanges.push_back(gap - firstGap);
      spread = glm::length(gap);
      if (glm::dot(first.delta, second.delta) > 0) ++framesMovingAlike;
    }
  }
  void OnPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { events.push_back("quit"); }

  std::atomic<int> frames = 0;
  // Those that the device had drawn when each frame began.
  std::vector<size_t> passes;
  std::vector<std::string> events;
  float wheel = 0;
  Vec2 firstGap{0};
  std::vector<Vec2> gapChanges;
  // Of two fingers: where they came down, how far apart they are now, and in how many frames both moved the same way.
  std::vector<std::array<Vec2, 2>> presses;
  std::atomic<float> spread = 0;
  int framesMovingAlike = 0;
};

class WindowTest : public EngineTest {
 protected:
  static constexpr Vec2i kScreen{1080, 1920};

  void Configure(Platform& platform) override { platform = window.MakePlatform(); }

  void SetUp() override {
    EngineTest::SetUp();
    host::CatchQuitSignals();
    witness = SceneObject::Create("witness").Add<Witness>();
    const auto noteClicks = [this](Button& button) {
      button.onClick.Add([this] { witness->events.push_back("click"); });
    };
    Node("canvas", Node("button").Anchor(kTopLeft).At(100, -100).Size(80, 80).With<Image>().With<Button>(noteClicks))
        .With<RootCanvas>()
        .With<Raycaster>()
        .Instantiate();
  }

  // Runs the game while a user, on another thread, gives these commands to xdotool, and calls `afterEach` once the
  // game has answered each; then ends it as Ctrl-C would. The window is 600 by 480 by then: the screen shows at a
  // quarter of its size, between bars 165 wide.
  void Use(std::vector<std::string> commands, const std::function<void()>& afterEach = [] {}) {
    const std::string id = display.FindWindow("Test");
    auto user = std::async(std::launch::async, [&] {
      const std::shared_ptr<void> quit(nullptr, [](void*) { raise(SIGINT); });
      Give(fmt::format("windowmove {0} 0 0 windowsize --sync {0} 600 480 mousemove 300 240", id));
      for (const std::string& command : commands) {
        Give(fmt::format(fmt::runtime(command), id));
        afterEach();
      }
    });
    EXPECT_EQ(window.Run(*runner), EXIT_SUCCESS);
    user.get();
  }

  void ExpectPressesOnTheScreen() const {
    ASSERT_FALSE(witness->presses.empty());
    for (const auto& fingers : witness->presses) {
      for (const Vec2 finger : fingers) {
        EXPECT_TRUE(Rect({0, 0}, kScreen).Contains(finger)) << finger.x << ", " << finger.y;
      }
    }
  }

  VirtualDisplay display{{800, 600}};
  host::GameWindow window{"Test", kScreen};
  Ref<Witness> witness;

 private:
  // Gives the game a few frames to answer, or a while if it is paused.
  void Give(const std::string& command) {
    display.Xdotool(command);
    const int until = witness->frames + 5;
    for (int tries = 0; tries < 200 && witness->frames < until; ++tries) std::this_thread::sleep_for(10ms);
  }
};

TEST_F(WindowTest, RealClicksAndKeysReachTheGameThroughTheLetterbox) {
  Use({"mousemove 25 25 click 1", "mousemove 190 455 click 1", "mousemove 190 25 click 3", "click 1", "click 4",
       "windowfocus --sync {}", "key Escape"});
  EXPECT_THAT(witness->events, ElementsAre("click", "back", "quit"));
  EXPECT_NEAR(witness->wheel, 1, 1e-4f);
}

// From the screen's left edge, where the second finger has to land to the right.
TEST_F(WindowTest, ShiftBringsASecondFingerThatMovesAlongAndCtrlOneThatSpreadsToTheRight) {
  const std::string drag = "mousemove 170 240 mousedown 1 mousemove_relative 20 10 mouseup 1";
  Use({"windowfocus --sync {}", "keydown shift", drag, "keyup shift keydown ctrl", drag, "keyup ctrl", drag});
  ExpectPressesOnTheScreen();
  ASSERT_EQ(witness->gapChanges.size(), 2u);
  EXPECT_THAT(witness->gapChanges[0], IsNear(Vec2(0, 0)));
  EXPECT_GT(glm::length(witness->firstGap + witness->gapChanges[1]), glm::length(witness->firstGap));
}

// Far to the left from the screen's left quarter, into the bar and past where a mirror's fingers would cross; with
// Ctrl let go, down; then right past the press and back.
TEST_F(WindowTest, ACtrlDragSpreadsTheFingersByItsWayAcrossAloneAndNeverTurnsBack) {
  std::vector<std::string> commands{"windowfocus --sync {}", "mousemove 190 300 keydown ctrl mousedown 1"};
  // The commands of one leg of the drag, and the one before them.
  struct Leg {
    size_t begin, end;
  };
  const auto leg = [&](int steps, Vec2i way) {
    const Leg leg{commands.size() - 1, commands.size() + steps};
    for (int step = 0; step < steps; ++step) {
      commands.push_back(fmt::format("mousemove_relative -- {} {}", way.x, way.y));
    }
    return leg;
  };
  const Leg left = leg(10, {-15, 0});
  commands.push_back("keyup ctrl");
  const Leg down = leg(4, {0, 40});
  const Leg right = leg(20, {15, 0});
  const Leg back = leg(10, {-15, 0});
  commands.push_back("mouseup 1");

  // The spread once the game has seen each command.
  std::vector<float> spreads;
  Use(commands, [&] { spreads.push_back(witness->spread); });
  ASSERT_EQ(spreads.size(), commands.size());
  const auto of = [&](Leg leg) { return std::vector(spreads.begin() + leg.begin, spreads.begin() + leg.end); };

  ExpectPressesOnTheScreen();
  EXPECT_EQ(witness->framesMovingAlike, 0);
  const float pressed = spreads[left.begin];
  EXPECT_THAT(of(left), Falls());
  EXPECT_GT(spreads[left.end - 1], 0);
  for (const float spread : of(down)) EXPECT_NEAR(spread, spreads[left.end - 1], 0.01);
  EXPECT_THAT(of(right), Rises());
  EXPECT_NEAR(spreads[right.begin + 10], pressed, 0.01);
  for (size_t step = 1; step < back.end - back.begin; ++step) {
    EXPECT_NEAR(spreads[back.begin + step], spreads[back.begin - step], 0.01) << step;
  }
}

TEST_F(WindowTest, LosingTheFocusPausesAndTheClickThatComesBackCounts) {
  const std::string root = display.Xdotool("search --maxdepth 0 --name .*");
  Use({"windowfocus --sync {}", "mousemove 700 550 windowfocus " + root, "mousemove 190 25 click 1"});
  EXPECT_THAT(witness->events, ElementsAre("pause", "resume", "click", "quit"));
}

TEST_F(WindowTest, AStillWindowDrawsNothingUntilItsSizeChanges) {
  Use({"sleep 2", "windowsize --sync {} 500 400", "sleep 2"});
  // The lengths of the runs of frames that drew nothing.
  std::vector<int> stillRuns{0};
  for (size_t frame = 1; frame < witness->passes.size(); ++frame) {
    if (witness->passes[frame] != witness->passes[frame - 1]) stillRuns.push_back(0);
    ++stillRuns.back();
  }
  // A while before the change and after it, which draws.
  ASSERT_GE(stillRuns.size(), 3u);
  EXPECT_GT(*std::max_element(stillRuns.begin(), stillRuns.end() - 1), 30);
  EXPECT_GT(stillRuns.back(), 30);
}

}  // namespace
