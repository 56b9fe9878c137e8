// What the program that players start costs in a real window of 720 by 1280 on a virtual display, where it draws in
// software as on a computer without a graphics card: the share of one core that its whole process takes, from its own
// accounting, while the player looks at a screen without touching it, and while the player orbits a scene.

#include "bench/window/real_window.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "bench/options.h"
#include "host/store/sqlite_store.h"
#include "support/child_process.h"
#include "support/virtual_display.h"

namespace bench {
namespace {

using namespace engine;
using namespace std::literals;
using nlohmann::json;

constexpr Vec2 kScreen{1080, 1920};
constexpr Vec2i kWindow{720, 1280};
constexpr char kScene[] = "Dream Town";
constexpr char kModel[] = "crab";
// Long enough for a screen to come to rest after its entrance, also on a busy machine.
constexpr auto kSettling = 10s;
constexpr auto kMeasuring = 5s;
// The orbit goes back and forth across the sky, above the models.
constexpr float kOrbitHeight = 1450;
constexpr float kOrbitFrom = 250, kOrbitTo = 830;
constexpr int kOrbitSteps = 30;

const std::vector<std::string> kSettings{"--set", "seed=1", "--set", "language=en_US"};

// orvella-drive on the same data folder, to make the player and to find where things are.
class Stagehand {
 public:
  explicit Stagehand(const std::filesystem::path& data) : driver_(Command(data)) { Do("until Panel_Menu"); }
  // The end of its input is a quit, which saves.
  ~Stagehand() { driver_.Wait(); }
  Stagehand(const Stagehand&) = delete;
  Stagehand& operator=(const Stagehand&) = delete;

  json Do(const std::string& command) {
    driver_.WriteLine(command);
    const json answer = json::parse(driver_.ReadLine().value_or("{}"));
    if (answer.value("ok", false) != true) {
      throw std::runtime_error(fmt::format("{}: {} {}", command, answer.dump(), driver_.Errors()));
    }
    return answer;
  }

  bool Sees(const std::string& path) { return !Do("ui " + path)["elements"].empty(); }

  // The middle of the first visible element on the path, in screen points.
  Vec2 Centre(const std::string& path) {
    const json elements = Do("ui " + path)["elements"];
    if (elements.empty()) throw std::runtime_error(path + " is not in view");
    const std::array<float, 4> rect = elements[0]["rect"];
    return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
  }

 private:
  static std::vector<std::string> Command(const std::filesystem::path& data) {
    std::vector<std::string> command{Built("orvella-drive"), "--data", data};
    command.insert(command.end(), kSettings.begin(), kSettings.end());
    return command;
  }

  ChildProcess driver_;
};

// Where the tour's taps go, in screen points.
struct Route {
  Vec2 model, back, scenes, scene;
};

// A player who has seen the guides, finished every model of the scene and placed them all there.
void MakePlayer(const std::filesystem::path& data) {
  std::vector<std::string> models;
  {
    // Its first start clears the store.
    Stagehand stagehand(data);
    for (const json& model : stagehand.Do("models")["models"]) {
      if (model["scene"] == kScene) models.push_back(model["name"]);
    }
  }
  {
    // Closed before the game opens it again.
    host::SqliteStore store(data / "prefs.sqlite");
    PreferenceMap prefs = store.Load();
    json player = json::parse(std::get<std::string>(prefs["userdate"]));
    for (const std::string& model : models) player["pros"][model] = 1;
    player["completcount"] = models.size();
    player["IsGuide"] = true;
    if (!store.Commit({.values = {{"userdate", player.dump()}, {"guide", R"({"CreatSceneGuide":true})"}}})) {
      throw std::runtime_error("cannot write the player's store");
    }
  }

  Stagehand stagehand(data);
  stagehand.Do("tap Panel_Menu/Bottom/Scenes");
  stagehand.Do(fmt::format("tap Scroll_Scenes/{}", kScene));
  stagehand.Do("until Panel_CreateScenery");
  stagehand.Do("wait 2");
  for (const std::string& model : models) {
    stagehand.Do(fmt::format("tap Panel_CreateScenery/{}", model));
    stagehand.Do("wait 2.5");
    if (stagehand.Sees("Panel_Star/cancle_btn")) stagehand.Do("tap Panel_Star/cancle_btn");
  }
}

// Walks the tour once with the driver, as it will be walked in the window.
Route Rehearse(const std::filesystem::path& data) {
  Stagehand stagehand(data);
  Route route;
  route.model = stagehand.Centre(fmt::format("Panel_Menu/{}", kModel));
  stagehand.Do(fmt::format("tap Panel_Menu/{}", kModel));
  stagehand.Do("wait 3");
  route.back = stagehand.Centre("Panel_Game/Btn_Return");
  stagehand.Do("tap Panel_Game/Btn_Return");
  stagehand.Do("until Panel_Menu");
  stagehand.Do("wait 1");
  route.scenes = stagehand.Centre("Panel_Menu/Bottom/Scenes");
  stagehand.Do("tap Panel_Menu/Bottom/Scenes");
  route.scene = stagehand.Centre(fmt::format("Scroll_Scenes/{}", kScene));
  return route;
}

// The real game in its window, and a user at its mouse.
class Session {
 public:
  static Session& Get() {
    static Session session;
    return session;
  }

  // The share of one core that the game's process has taken, in percent, over that long.
  double CoreShare(std::chrono::steady_clock::duration span, const std::function<void()>& during = {}) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    if (during) during();
    std::this_thread::sleep_until(start + span);
    const double cpu = CpuSeconds() - cpuStart;
    return 100 * cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  const Route& GetRoute() const { return route_; }

  // Starts the game, and gives it the window's size and the focus.
  void Start() {
    game_.emplace(GameCommand(data_.Path()));
    window_ = display_.FindWindow("Orvella");
    display_.Xdotool(fmt::format("windowmove {0} 0 0 windowsize --sync {0} {1} {2}", window_, kWindow.x, kWindow.y));
    display_.Xdotool("windowfocus --sync " + window_);
  }

  // How often the game has reported the event, in this run and those before; with a stage, only of that stage.
  int Reports(std::string_view event, const char* stage) const {
    std::ifstream journal(data_ / "analytics.jsonl");
    const std::string name = stage ? fmt::format(R"("name":"{}","params":{{"stage":"{}"}})", event, stage)
                                   : fmt::format(R"("name":"{}")", event);
    int count = 0;
    for (std::string line; std::getline(journal, line);) count += line.find(name) != line.npos;
    return count;
  }

  // The window lies in the top left corner of the display, so its pixels are the display's.
  void Click(Vec2 point) {
    const Vec2i pixel = Pixel(point);
    display_.Xdotool(fmt::format("mousemove {} {} click 1", pixel.x, pixel.y));
  }

  // One finger across the sky and back, in about a second.
  void Orbit() {
    const Vec2i start = Pixel({kOrbitFrom, kOrbitHeight});
    std::string words = fmt::format("mousemove {} {} mousedown 1", start.x, start.y);
    for (const auto [from, to] : {std::pair(kOrbitFrom, kOrbitTo), std::pair(kOrbitTo, kOrbitFrom)}) {
      for (int step = 1; step <= kOrbitSteps; ++step) {
        const Vec2i pixel = Pixel({Lerp(from, to, static_cast<float>(step) / kOrbitSteps), kOrbitHeight});
        words += fmt::format(" mousemove {} {} sleep 0.016", pixel.x, pixel.y);
      }
    }
    display_.Xdotool(words + " mouseup 1");
  }

 private:
  Session() : route_((MakePlayer(data_.Path()), Rehearse(data_.Path()))), display_({kWindow.x + 80, kWindow.y + 120}) {}

  static std::vector<std::string> GameCommand(const std::filesystem::path& data) {
    std::vector<std::string> command{options.program.value_or(Built("orvella")), "--data", data, "--resources",
                                     Built("resources")};
    command.insert(command.end(), kSettings.begin(), kSettings.end());
    return command;
  }

  static Vec2i Pixel(Vec2 point) { return glm::round(Vec2(point.x, kScreen.y - point.y) * (Vec2(kWindow) / kScreen)); }

  double CpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", game_->Id()));
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / sysconf(_SC_CLK_TCK);
  }

  TemporaryFolder data_;
  const Route route_;
  VirtualDisplay display_;
  std::optional<ChildProcess> game_;
  std::string window_;
};

// A tour of the game in the window: each state is reached from the one before.
// The game reports an event when it has reached each state, so that a click that went astray is not measured.
constexpr struct {
  const char* name;
  void (*reach)(Session&);
  const char* report;
  const char* stage;
  void (*during)(Session&);
} kStates[] = {
    {"GalleryStill", [](Session& s) { s.Start(); }, "s_mapinfo", nullptr, nullptr},
    {"ModelAtRest", [](Session& s) { s.Click(s.GetRoute().model); }, "game_start", kModel, nullptr},
    {"SceneStill",
     [](Session& s) {
       s.Click(s.GetRoute().back);
       std::this_thread::sleep_for(kSettling);
       s.Click(s.GetRoute().scenes);
       std::this_thread::sleep_for(1s);
       s.Click(s.GetRoute().scene);
     },
     "game_scene_start", kScene, nullptr},
    {"SceneOrbiting", [](Session&) {}, nullptr, nullptr,
     [](Session& s) {
       const auto end = std::chrono::steady_clock::now() + kMeasuring;
       while (std::chrono::steady_clock::now() < end) s.Orbit();
     }},
};

constexpr auto kLongestWait = 60s;

// Gives false when the state's report has not come.
bool Reach(Session& session, size_t place) {
  const auto& [name, reach, report, stage, during] = kStates[place];
  const int before = report ? session.Reports(report, stage) : 0;
  reach(session);
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (report && session.Reports(report, stage) == before) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(kSettling);
  return true;
}

void MeasureWindow(benchmark::State& state, size_t place) {
  static size_t reached = 0;
  Session& session = Session::Get();
  while (reached <= place) {
    if (!Reach(session, reached++)) {
      state.SkipWithError(fmt::format("{} has not been reached", kStates[reached - 1].name).c_str());
      return;
    }
  }
  const auto during = kStates[place].during;
  for (auto _ : state) {
    const double share = session.CoreShare(kMeasuring, during ? [&] { during(session); } : std::function<void()>());
    state.SetIterationTime(std::chrono::duration<double>(kMeasuring).count());
    state.counters["core_percent"] = share;
  }
}

}  // namespace

void RegisterRealWindow() {
  for (size_t place = 0; place < std::size(kStates); ++place) {
    benchmark::RegisterBenchmark(fmt::format("RealWindow/{}", kStates[place].name).c_str(), MeasureWindow, place)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
}

}  // namespace bench
