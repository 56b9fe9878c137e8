#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/picture.h"
#include "engine/device/preference_store.h"
#include "play/harness/answers.h"
#include "support/child_process.h"

// Plays the real game, through an orvella-drive process on a data folder of its own:
//
//   Player player({"screen=1080x2400"});
//   player.Open("strawberry");
//   player.Paint(10);
//   player.Restart();
//   player.WaitForModel();
//   EXPECT_EQ(player.State().painted, 10);
//
// A command that the driver refuses ends the test as failed, and so does a failure that escapes a callback of the game.
// Paths are the driver's, and screen points count from the bottom left.
class Player {
 public:
  // Each is "KEY=VALUE", over a fixed seed and English; one that begins with "--" is an argument as it stands.
  using Settings = std::vector<std::string>;

  // By their keys in the store. A record needs only the members that differ from a new one's.
  using Records = std::map<std::string, nlohmann::json>;

  // Starts the game. No frame has run yet.
  explicit Player(Settings settings = {});
  // The same for a player who has played before, and left these records.
  Player(Settings settings, const Records& saved);
  ~Player();

  // ---- Runs. The data folder lasts through all of them.

  // The added settings go over those given before, and stay.
  void Start(const Settings& added = {});
  void Quit();
  void Restart(const Settings& added = {});
  // Ends the process as a crash would, with no chance to save.
  void Kill();
  // Gives all the commands at once and kills the game while it works on them, `delay` after it has answered `awaited`
  // of them. Gives the answers that got out.
  std::vector<nlohmann::json> KillDuring(const std::vector<std::string>& commands, size_t awaited,
                                         std::chrono::microseconds delay);
  // For a game that ends itself: waits for that and gives its exit code.
  int ExitCode();
  // What this run has written to stderr.
  std::string Errors() const { return driver_->Errors(); }

  // ---- The driver's commands

  void Frames(int count = 1) { Do(fmt::format("frames {}", count)); }
  void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
  void Until(std::string_view path) { Do(fmt::format("until {}", path)); }
  void Tap(std::string_view path) { Do(fmt::format("tap {}", path)); }
  void Paint(int cells) { Do(fmt::format("paint {}", cells)); }
  void PaintAll() { Do("paint"); }
  void Pause() { Do("pause"); }
  void Resume() { Do("resume"); }
  // For this run only: the next one starts from the real time again.
  void MoveClock(double seconds) { Do(fmt::format("clock {}", seconds)); }

  // These three are seen by the next frame. `phase` is "down", "move" or "up".
  void Touch(int finger, std::string_view phase, engine::Vec2 point);
  void Wheel(float notches) { Do(fmt::format("wheel {}", notches)); }
  void Back() { Do("back"); }

  GameState State() { return Do("state"); }
  std::vector<ModelEntry> Models() { return Do("models")["models"]; }
  std::vector<Cell> Cells() { return Do("cells")["cells"]; }
  // The visible elements that match, or all of them, in the order of drawing.
  std::vector<UiElement> Ui(std::string_view path = "") { return Do(fmt::format("ui {}", path))["elements"]; }
  std::vector<UiElement> Buttons() { return Do("buttons")["elements"]; }
  std::vector<std::string> OpenedAddresses() { return Do("opened")["addresses"]; }
  // With ORVELLA_SHOTS set to a folder, the picture is left there too, named after the test and `name`.
  engine::Picture Shot(std::string_view name);

  // For a command that should be refused: gives the error, or the empty text if it went through. A fault of the game
  // fails the test.
  std::string Refusal(std::string_view command);

  // The driver's answer to a command that may not go through.
  struct Outcome {
    std::string error;     // Empty when it went through.
    bool isFault = false;  // The game did not allow what it should have. Any other error is a refusal.
  };
  Outcome Attempt(std::string_view command);

  // ---- Looking

  bool Sees(std::string_view path) { return !Ui(path).empty(); }
  // The first visible match; there must be one.
  UiElement Element(std::string_view path);
  std::string TextOf(std::string_view path) { return Element(path).text; }
  bool ShowsWindow(std::string_view className);
  ModelEntry Model(std::string_view name);

  // Runs frames, a tenth of a second at a time, until the condition holds; it must within a minute of game time.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition);

  // ---- Gestures, each with the frames that it takes

  void TapAt(engine::Vec2 point);
  // The finger lifts while it moves, unless it is told to rest first.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, int restFrames = 0);

  struct Stroke {
    engine::Vec2 from, to;
  };
  void DragFingers(const std::vector<Stroke>& strokes, int frames = 10, int restFrames = 0);
  // Two fingers side by side around the centre; the gaps are in pixels.
  void Pinch(engine::Vec2 centre, float fromGap, float toGap, int frames = 10);

  // ---- The usual ways

  // From the start, or from an open model.
  void ReachMenu();
  // Opens the model from the menu, closes the tutorial if that shows, and waits as WaitForModel does.
  void Open(std::string_view model);
  // Until the model that is being opened has appeared, with its first colour chosen.
  void WaitForModel();
  void CloseTutorial();
  // Opens and paints the model, and waits through its replay for the first of the level-end windows.
  void Finish(std::string_view model);
  // Enters a decorated scene from the menu.
  void Enter(std::string_view scene);

  // ---- The player's files

  const std::filesystem::path& DataFolder() const { return data_.Path(); }

  // What the store holds now. A record is a preference whose text is JSON; a missing one is null.
  engine::PreferenceMap Prefs() const;
  nlohmann::json Record(const std::string& key) const;

  // Only between two runs. The first start clears the store, so reach the menu once before.
  void SetPref(const std::string& key, engine::PreferenceValue value);
  void ReplacePrefs(const engine::PreferenceMap& prefs);
  // Replaces those members of the record that `patch` has.
  void PatchRecord(const std::string& key, const nlohmann::json& patch);

  // Of all runs, oldest first: those of that name, or all of them.
  std::vector<AnalyticsEvent> Events(std::string_view name = "") const;

 private:
  nlohmann::json Ask(std::string_view command);
  nlohmann::json Do(std::string_view command);
  void ChangeStore(const engine::PreferenceChanges& changes);
  std::filesystem::path StoreFile() const { return data_ / "prefs.sqlite"; }

  TemporaryFolder data_;
  Settings settings_{"seed=1", "language=en_US"};
  std::optional<ChildProcess> driver_;
  bool isRunning_ = false;
};
