/*
 * Drives the game as a child process: a command goes out as one line, and one line of JSON comes
 * back. Ask makes that exchange, and Do adds the rule that a refusal throws; gestures, waits and
 * the usual ways are built from such commands. Preferences and analytics are read from the data
 * folder instead, and the store is changed only between runs. Start sets isRunning_, and every end
 * of a run that is waited for goes through ExitCode, which clears it.
 */
#include "play/harness/player.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "host/store/sqlite_store.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr double kLookSeconds = 0.1;
// 600 looks, 0.1 seconds apart, make up the minute that WaitUntil allows.
constexpr int kMostLooks = 600;
// The cells appear in about fifteen batches, and the palette chooses a colour a moment after the last.
constexpr double kRevealSeconds = 2;
// Lets a window finish its entrance, and its buttons be wired.
constexpr double kEntranceSeconds = 0.5;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  // The exception also leaves helpers that return a value, which a fatal gtest assertion cannot
  // do, and gtest reports it as a failed test.
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

Player::Player(Settings settings) { Start(settings); }

Player::Player(Settings settings, const Records& saved) {
  // The mark that keeps the next start from clearing the store.
  SetPref("versionforClear", R"({"version":1})");
  // The records must be in the store before Start, because ChangeStore refuses while the game
  // runs.
  for (const auto& [key, record] : saved) SetPref(key, record.dump());
  Start(settings);
}

// A test that never quits still has its exit code checked here. After Kill, or an end that Ask
// noticed, there is no process left to wait for.
Player::~Player() {
  if (isRunning_) Quit();
}

// ---- Runs

void Player::Start(const Settings& added) {
  if (isRunning_) Fail("the game is running already");
  // Appended, not replaced: a test that adds "seed=5" passes both seed=1 and seed=5, in that
  // order, to this run and to later ones.
  settings_.insert(settings_.end(), added.begin(), added.end());
  std::vector<std::string> command{Built("orvella-drive"), "--data", DataFolder()};
  for (const std::string& setting : settings_) {
    if (!setting.starts_with("--")) command.push_back("--set");
    command.push_back(setting);
  }
  driver_.emplace(command);
  isRunning_ = true;
}

void Player::Quit() { EXPECT_EQ(ExitCode(), EXIT_SUCCESS) << Errors(); }

void Player::Restart(const Settings& added) {
  if (isRunning_) Quit();
  Start(added);
}

void Player::Kill() {
  driver_->Signal(SIGKILL);
  // -9 stands for an end by this signal. A game that had already ended by itself gives another
  // code, and the test fails.
  EXPECT_EQ(ExitCode(), -SIGKILL) << Errors();
}

// Writes every command before reading an answer, so the game still has work queued when the signal
// comes. The delay is real time, not game time. Answers are not checked for "ok".
std::vector<json> Player::KillDuring(const std::vector<std::string>& commands, size_t awaited,
                                     std::chrono::microseconds delay) {
  std::vector<json> answers;
  const auto readUpTo = [&](size_t count) {
    while (answers.size() < count) {
      // The end of the output, or a line cut short by the kill, does not parse and ends the
      // reading.
      json answer = json::parse(driver_->ReadLine().value_or(""), nullptr, /*allow_exceptions=*/false);
      if (answer.is_discarded()) return;
      answers.push_back(std::move(answer));
    }
  };
  for (const std::string& command : commands) driver_->WriteLine(command);
  readUpTo(awaited);
  std::this_thread::sleep_for(delay);
  Kill();
  // The count includes the answers read earlier, so this collects just those still in the pipe,
  // after the process has been waited for.
  readUpTo(commands.size());
  return answers;
}

int Player::ExitCode() {
  // Cleared first, so that the destructor does not wait for the same process again.
  isRunning_ = false;
  return driver_->Wait();
}

// ---- The driver's commands

json Player::Ask(std::string_view command) {
  driver_->WriteLine(command);
  const std::optional<std::string> line = driver_->ReadLine();
  if (!line) {
    const int code = ExitCode();
    Fail("{}: the game has ended with code {}\n{}", command, code, Errors());
  }
  return json::parse(*line);
}

json Player::Do(std::string_view command) {
  json answer = Ask(command);
  if (answer["ok"] != true) {
    // The state is fetched with Ask because a refused "state" would make Do call itself without
    // end.
    Fail("{}: {}\n{}\n{}", command, answer.value("error", ""), Ask("state").dump(), Errors());
  }
  return answer;
}

std::string Player::Refusal(std::string_view command) {
  const Outcome outcome = Attempt(command);
  EXPECT_FALSE(outcome.isFault) << command << ": " << outcome.error;
  return outcome.error;
}

// Does not throw on a refusal or a fault, but still does, through Ask, if the game ends.
Player::Outcome Player::Attempt(std::string_view command) {
  const json answer = Ask(command);
  return {answer.value("error", ""), answer.value("fault", false)};
}

void Player::Touch(int finger, std::string_view phase, Vec2 point) {
  Do(fmt::format("touch {} {} {} {}", finger, phase, point.x, point.y));
}

Picture Player::Shot(std::string_view name) {
  const TemporaryFolder scratch;
  const char* keptIn = std::getenv("ORVELLA_SHOTS");
  // The name of a parameterised test holds a slash, which would read as a folder: "Plays/3" and
  // "end" give "Plays_3_end.png". Works only inside a running test, as there is no test info
  // otherwise.
  const std::string test = ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "_");
  const std::filesystem::path file = (keptIn ? keptIn : scratch.Path()) / fmt::format("{}_{}.png", test, name);
  Do("shot " + file.string());
  return DecodePng(ReadFile(file).value()).value();
}

// ---- Looking

UiElement Player::Element(std::string_view path) {
  const std::vector<UiElement> matches = Ui(path);
  if (matches.empty()) Fail("{} is not visible\n{}", path, Do("state").dump());
  return matches.front();
}

// Compares whole class names, spelled "Panle_Game", while the paths for Tap and Until say
// "Panel_Game".
bool Player::ShowsWindow(std::string_view className) { return std::ranges::count(State().windows, className) > 0; }

ModelEntry Player::Model(std::string_view name) {
  const std::vector<ModelEntry> models = Models();
  const auto model = std::ranges::find(models, name, &ModelEntry::name);
  if (model == models.end()) Fail("there is no model {}", name);
  return *model;
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  // The condition is tested before the first wait, so one that holds already costs no time.
  for (int looks = 0; !condition(); ++looks) {
    if (looks == kMostLooks) Fail("waited in vain until {}\n{}\n{}", what, Do("state").dump(), Errors());
    Wait(kLookSeconds);
  }
}

// ---- Gestures

void Player::TapAt(Vec2 point) { Drag(point, point, 0); }

void Player::Drag(Vec2 from, Vec2 to, int frames, int restFrames) { DragFingers({{from, to}}, frames, restFrames); }

// Finger numbers follow the order of the strokes, from 0. All fingers move before each frame runs,
// so the game sees them together. Ten move frames make twelve in all, with one for the press and
// one for the lift; a tap has only those two.
void Player::DragFingers(const std::vector<Stroke>& strokes, int frames, int restFrames) {
  const auto step = [&](std::string_view phase, float share) {
    int finger = 0;
    for (const auto& [from, to] : strokes) Touch(finger++, phase, Lerp(from, to, share));
    Frames();
  };
  step("down", 0);
  for (int frame = 1; frame <= frames; ++frame) step("move", static_cast<float>(frame) / frames);
  Frames(restFrames);
  step("up", 1);
}

// Gaps from 100 to 300 start the fingers 50 pixels either side of the centre and end them at 150.
// A negative gap swaps their sides.
void Player::Pinch(Vec2 centre, float fromGap, float toGap, int frames) {
  const Vec2 from(fromGap / 2, 0), to(toGap / 2, 0);
  DragFingers({{centre - from, centre - to}, {centre + from, centre + to}}, frames);
}

// ---- The usual ways

void Player::ReachMenu() {
  // The game may come up in the menu or straight in a model, which must have appeared before its
  // return button is tapped.
  WaitUntil("the game has started", [&] { return ShowsWindow("Panle_Menu") || ShowsWindow("Panle_Game"); });
  if (ShowsWindow("Panle_Game")) {
    WaitForModel();
    Tap("Panel_Game/Btn_Return");
    Until("Panel_Menu");
  }
  Wait(kEntranceSeconds);
}

void Player::Open(std::string_view model) {
  ReachMenu();
  Tap(fmt::format("Panel_Menu/{}", model));
  WaitForModel();
  // Looked for once, after the model has appeared.
  if (ShowsWindow("Panel_Guide")) CloseTutorial();
}

void Player::WaitForModel() {
  Until("Panel_Game");
  Wait(kRevealSeconds);
}

void Player::CloseTutorial() {
  Tap("Panel_Guide/close");
  Wait(kEntranceSeconds);
}

void Player::Finish(std::string_view model) {
  Open(model);
  PaintAll();
  WaitUntil("the replay has ended", [&] { return ShowsWindow("Panel_Settlement"); });
  Wait(kEntranceSeconds);
}

void Player::Enter(std::string_view scene) {
  ReachMenu();
  Tap("Panel_Menu/Bottom/Scenes");
  Tap(fmt::format("Scroll_Scenes/{}", scene));
  Until("Panel_CreateScenery");
  Wait(kEntranceSeconds);
}

// ---- The player's files

PreferenceMap Player::Prefs() const { return host::SqliteStore(StoreFile()).Load(); }

// Throws if the preference is not text, or its text is not JSON.
json Player::Record(const std::string& key) const {
  const PreferenceMap prefs = Prefs();
  return prefs.contains(key) ? json::parse(std::get<std::string>(prefs.at(key))) : json();
}

void Player::SetPref(const std::string& key, PreferenceValue value) {
  ChangeStore({.values = {{key, std::move(value)}}});
}

void Player::ReplacePrefs(const PreferenceMap& prefs) { ChangeStore({.clearsAll = true, .values = prefs}); }

void Player::ChangeStore(const PreferenceChanges& changes) {
  if (isRunning_) Fail("the running game would not see a change to its store");
  if (!host::SqliteStore(StoreFile()).Commit(changes)) Fail("cannot change the store");
}

// This is a JSON merge patch: nested objects are merged, arrays are replaced whole, and a null
// removes the member. A missing record starts out empty.
void Player::PatchRecord(const std::string& key, const json& patch) {
  json record = Record(key);
  record.merge_patch(patch);
  SetPref(key, record.dump());
}

// Gives nothing if there is no journal yet, and throws on a line that is not whole JSON.
std::vector<AnalyticsEvent> Player::Events(std::string_view name) const {
  std::vector<AnalyticsEvent> events;
  std::ifstream journal(data_ / "analytics.jsonl");
  for (std::string line; std::getline(journal, line);) {
    AnalyticsEvent event = json::parse(line);
    if (name.empty() || event.name == name) events.push_back(std::move(event));
  }
  return events;
}
