// What a whole frame of each of the real game's screens costs, drawn at 540 by 960 pixels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/game/benchmarks.h"
#include "bench/game/shared_game.h"
#include "engine/device/platform.h"
#include "engine/rendering/renderer.h"
#include "game/game_manager.h"
#include "host/gles/gles_device.h"

namespace bench {
namespace {

constexpr int kFrames = 60;
// Time crawls, so that everything moves and yet the screen stays the one that is being measured.
constexpr float kFrameSeconds = 0.001f;

void Do(std::initializer_list<std::string_view> commands) {
  for (const std::string_view command : commands) SharedGame::Get().Do(command);
}

void AskForAVideo() {
  GameManager& game = GameManager::Instance();
  game.GetUserDate().MagnifierCount = 1;
  Do({"tap Btn_Magnifier", "wait 1.5", "tap Btn_Magnifier", "wait 1"});
}

void ClaimTheReward() {
  // A player who has not been to the scenes gets no offer.
  GameManager::Instance().GetuserDate().SceneGuide = true;
  Do({"tap Panel_Settlement/get_ad", "until Panel_Settlement/giveup", "wait 1"});
}

// A model of the busiest scene, finished and then placed, at the start of its drop into its place.
void PlaceAModel() {
  constexpr char kModel[] = "bus";
  GameManager::Instance().pros()[kModel] = 1;
  Do({"tap Panel_Star/cancle_btn", "tap Panel_GameFinish/btn_next", "until Panel_Menu", "tap Bottom/Scenes",
      "tap Scroll_Scenes/Dream Town", "until Panel_CreateScenery", "wait 1"});
  SharedGame::Get().Do(fmt::format("tap Panel_CreateScenery/{}", kModel));
  // The camera flies for a second, and the tap took 0.15 s of it.
  Do({"wait 0.9"});
}

template <GameWindow window>
void Show() {
  GameManager::Instance().windows->Show(window);
  Do({"wait 1"});
}

// A tour of the game: each screen is reached from the one before.
constexpr struct {
  const char* name;
  void (*reach)();
} kScreens[] = {
    {"Gallery", [] { Do({"wait 1"}); }},
    {"Settings", [] { Do({"tap Panel_Menu/set", "wait 1"}); }},
    {"Scenes", [] { Do({"tap Panel_Set/close", "wait 1", "tap Bottom/Scenes", "wait 1"}); }},
    {"Guide", [] { Do({"tap Bottom/Gallery", "tap Panel_Menu/crab", "until Panel_Guide", "wait 2"}); }},
    {"MyWorks", [] { Do({"tap Panel_Guide/close", "paint 1", "tap Btn_Return", "wait 1", "tap My Works", "wait 1"}); }},
    {"Loading", Show<GameWindow::Loading>},
    {"PaintingFromAfar", [] { SharedGame::Get().Open(SharedGame::LargestModel()); }},
    {"PaintingMidway", [] { Do({"paint 1"}); }},
    {"PaintingCloseUp", [] { Do({"tap Btn_Magnifier", "wait 1.5"}); }},
    {"VideoPopup", AskForAVideo},
    {"Video", [] { Do({"tap Watch_light", "until HousePlayer", "wait 1"}); }},
    {"Replay", [] { Do({"wait 6", "paint", "wait 2"}); }},
    {"Confetti", [] { Do({"wait 3.5"}); }},
    {"Settlement", [] { Do({"until Panel_Settlement", "wait 1"}); }},
    {"RewardOffer", ClaimTheReward},
    {"Finish", [] { Do({"tap Panel_Settlement/giveup", "until Panel_GameFinish", "wait 1"}); }},
    {"Rating", Show<GameWindow::Star>},
    {"Drop", PlaceAModel},
};

host::Statistics DrawingWork() {
  return dynamic_cast<const host::GlesDevice&>(*engine::Platform::Current().graphics).GetStatistics();
}

void DrawScreen(benchmark::State& state, size_t place) {
  using namespace std::chrono;
  static size_t reached = 0;
  drive::Driver& driver = SharedGame::Get().Driver();
  while (reached <= place) kScreens[reached++].reach();

  // The first frame compiles and uploads.
  driver.RunDrawnFrame(kFrameSeconds);
  auto fastest = steady_clock::duration::max();
  const host::Statistics before = DrawingWork();
  for (auto _ : state) {
    // Time crawls, so a screen may stand still, and a still screen is not drawn (RealWindow shows what it costs). This
    // measures the frame that is drawn when something changes.
    engine::Renderer::ForgetWindowPicture();
    const steady_clock::time_point start = steady_clock::now();
    driver.RunDrawnFrame(kFrameSeconds);
    fastest = std::min(fastest, steady_clock::now() - start);
  }
  // On a busy machine, this says more than the mean.
  state.counters["fastest_ms"] = duration<double, std::milli>(fastest).count();
  const host::Statistics after = DrawingWork();
  state.counters["shadow_maps"] =
      benchmark::Counter(after.shadowMaps - before.shadowMaps, benchmark::Counter::kAvgIterations);
  state.counters["shadow_pixels"] =
      benchmark::Counter(after.shadowPixels - before.shadowPixels, benchmark::Counter::kAvgIterations);
  state.counters["indices"] =
      benchmark::Counter(after.drawnIndices - before.drawnIndices, benchmark::Counter::kAvgIterations);
  state.counters["draws"] = benchmark::Counter(after.drawCalls - before.drawCalls, benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterScreens() {
  for (size_t place = 0; place < std::size(kScreens); ++place) {
    benchmark::RegisterBenchmark(fmt::format("DrawScreen/{}", kScreens[place].name).c_str(), DrawScreen, place)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
  }
}

}  // namespace bench
