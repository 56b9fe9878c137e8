#include <gmock/gmock.h>

#include <csignal>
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
      const Vec2 gap = Input::Touches()[0].position - Input::Touches()[1].position;
      if (Input::PointerPressed()) firstGap = gap;
      if (Input::PointerReleased()) gapChanges.push_back(gap - firstGap);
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

  // Runs the game while a user, on another thread, gives these commands to xdotool; then ends it as Ctrl-C would.
  // The window is 600 by 480 by then: the screen shows at a quarter of its size, between bars 165 wide.
  void Use(std::vector<std::string> commands) {
    const std::string id = display.FindWindow("Test");
    auto user = std::async(std::launch::async, [&] {
      const std::shared_ptr<void> quit(nullptr, [](void*) { raise(SIGINT); });
      Give(fmt::format("windowmove {0} 0 0 windowsize --sync {0} 600 480 mousemove 300 240", id));
      for (const std::string& command : commands) Give(fmt::format(fmt::runtime(command), id));
    });
    EXPECT_EQ(window.Run(*runner), EXIT_SUCCESS);
    user.get();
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

TEST_F(WindowTest, CtrlAndShiftBringASecondFinger) {
  const std::string drag = "mousedown 1 mousemove_relative 20 10 mouseup 1";
  Use({"windowfocus --sync {}", "keydown ctrl", drag, "keyup ctrl keydown shift", drag, "keyup shift", drag});
  EXPECT_THAT(witness->gapChanges, ElementsAre(IsNear(Vec2(160, -80)), IsNear(Vec2(0, 0))));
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
