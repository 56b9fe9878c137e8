/*
 * Lets a client drive the game by lines of text: Serve reads a command from each line and writes
 * one line of JSON in answer. Execute looks up the first word in kCommands and runs its function,
 * which takes its arguments from the Call, acts on the driver or the engine, and may add to the
 * answer. Failures are thrown and come back as an answer whose "ok" is false, so a bad command
 * does not end the session. Input that is fed waits for a later command to run a frame.
 */
#include "drive/commands.h"

#include <algorithm>
#include <climits>
#include <istream>
#include <ostream>

#include "drive/arguments.h"
#include "drive/elements.h"
#include "drive/game_facts.h"
#include "drive/painter.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_space.h"

namespace drive {
namespace {

using namespace engine;

constexpr double kUntilSeconds = 120;

// The bounds of the arguments.
constexpr int kMostFrames = 100'000'000;
// At 60 frames a second this is about 1,666,667 s, so a wait can ask for no more frames than
// "frames" can.
constexpr double kLongestWait = kMostFrames / Driver::kFramesPerSecond;
constexpr double kLongestClockMove = 50 * 365 * 24 * 3600.0;
constexpr float kFarthestPoint = 100'000;
constexpr float kMostNotches = 1000;
constexpr int kLastFinger = 99;

// One command as it is carried out: it reads the arguments, acts, and adds to the answer what it has to tell.
struct Call {
  // Reads a number that ends the line.
  template <class T>
  T LastNumber(T lowest, T highest) {
    const T number = arguments.Number(lowest, highest);
    arguments.End();
    return number;
  }

  Driver& driver;
  // Holds views into the line given to Execute, so that line must outlive the call.
  Arguments arguments;
  Answer& answer;
};

void RunFrames(Call& call) { call.driver.RunFrames(call.LastNumber(0, kMostFrames)); }

void RunSeconds(Call& call) { call.driver.RunSeconds(call.LastNumber(0.0, kLongestWait)); }

void RunUntilVisible(Call& call) {
  const std::string_view path = call.arguments.Rest();
  if (!call.driver.RunUntil([&] { return IsVisible(path); }, kUntilSeconds)) {
    throw DriveError("{} has not become visible in {} s", path, kUntilSeconds);
  }
}

void TapElement(Call& call) { Tap(call.driver, call.arguments.Rest()); }

TouchPhase PhaseNamed(std::string_view name) {
  if (name == "down") return TouchPhase::Began;
  if (name == "move") return TouchPhase::Moved;
  if (name == "up") return TouchPhase::Ended;
  throw DriveError("{} is not down, move or up", name);
}

void FeedTouch(Call& call) {
  // Each argument is read in a statement of its own, because the order in which a call evaluates
  // its arguments is not fixed. The touch is fed only once the whole line has proved good.
  const int finger = call.arguments.Number(0, kLastFinger);
  const TouchPhase phase = PhaseNamed(call.arguments.Word());
  const float x = call.arguments.Number(-kFarthestPoint, kFarthestPoint);
  const float y = call.LastNumber(-kFarthestPoint, kFarthestPoint);
  Input::FeedTouch(finger, phase, {x, y});
}

void FeedWheel(Call& call) { Input::FeedWheel(call.LastNumber(-kMostNotches, kMostNotches)); }

void FeedBack(Call&) {
  // Press and release are fed together, so the key is not left held down for the frames that
  // follow.
  Input::FeedKey(Key::Back, true);
  Input::FeedKey(Key::Back, false);
}

Answer Describe(const SceneObject& element, const Rect& rect) {
  Answer description{{"path", PathOf(element)}, {"rect", {rect.min.x, rect.min.y, rect.Width(), rect.Height()}}};
  const Label* label = element.Get<Label>();
  if (label && label->IsLive() && !label->Text().empty()) description["text"] = label->Text();
  return description;
}

void ListElements(Call& call) {
  // The path is optional here, and Rest would throw on an empty remainder, hence the test before
  // it.
  const std::string_view path = call.arguments.IsEmpty() ? "" : call.arguments.Rest();
  // The array is put in place before the search, so that a client finds an empty list, not a
  // missing member, when nothing matches.
  Answer& elements = call.answer["elements"] = Answer::array();
  for (const auto& [object, rect] : VisibleObjects()) {
    if (path.empty() || Matches(*object, path)) elements.push_back(Describe(*object, rect));
  }
}

void ListButtons(Call& call) {
  Answer& elements = call.answer["elements"] = Answer::array();
  for (const auto& [object, rect] : VisibleObjects()) {
    const Button* button = object->Get<Button>();
    if (button && button->IsLive() && CanBeTapped(object)) elements.push_back(Describe(*object, rect));
  }
}

void PaintCells(Call& call) {
  // No argument becomes nullopt, which asks for the whole model, whereas 0 is a count like any
  // other.
  Paint(call.driver, call.arguments.IsEmpty() ? std::nullopt : std::optional(call.LastNumber(0, INT_MAX)));
}

// The source of the facts is a template argument, so that each instance is a plain function that
// fits the run pointer of the table. Its members are merged into the answer beside "ok".
template <Answer (*Facts)()>
void Tell(Call& call) {
  call.answer.update(Facts());
}

void ListOpened(Call& call) { call.answer["addresses"] = call.driver.OpenedAddresses(); }

void TakeShot(Call& call) {
  const std::string_view file = call.arguments.Rest();
  if (!WriteFile(file, EncodePng(Renderer::CaptureScreen()))) throw DriveError("cannot write {}", file);
}

void Pause(Call& call) { call.driver.Game().SetPaused(true); }

void Resume(Call& call) { call.driver.Game().SetPaused(false); }

void MoveClock(Call& call) { call.driver.MoveWallClock(call.LastNumber(-kLongestClockMove, kLongestClockMove)); }

void Quit(Call& call) { call.driver.Quit(); }

struct Command {
  std::string_view name;
  // Shown in the help. When it is empty, Execute also takes it to mean that the command allows no
  // arguments.
  std::string_view arguments;
  std::string_view meaning;
  void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"frames", "N", "run frames, each of 1/60 s", RunFrames},
    {"wait", "SECONDS", "run frames for that long", RunSeconds},
    {"until", "PATH", "run frames until the element is visible", RunUntilVisible},
    {"tap", "PATH", "scroll the element into view and tap its centre", TapElement},
    {"touch", "ID down|move|up X Y", "a finger, in pixels from the bottom left, for the next frame", FeedTouch},
    {"wheel", "N", "turn the wheel, for the next frame", FeedWheel},
    {"back", "", "press the back key, for the next frame", FeedBack},
    {"paint", "[N]", "paint that many more cells, or the whole model, as a player would", PaintCells},
    {"ui", "[PATH]", "list the visible elements, or those that match", ListElements},
    {"buttons", "", "list the buttons that a tap would reach now", ListButtons},
    {"models", "", "list the models, with their progress", Tell<DescribeModels>},
    {"cells", "", "list the open model's cells, with their places on the screen and their depths", Tell<DescribeCells>},
    {"state", "", "tell the shown windows, the open model or scene, the steps and the props", Tell<DescribeState>},
    {"opened", "", "list the web and mail addresses that the game has opened", ListOpened},
    {"shot", "FILE", "draw the screen into a PNG file", TakeShot},
    {"pause", "", "send the game to the background", Pause},
    {"resume", "", "bring it back", Resume},
    {"clock", "SECONDS", "move the wall clock forward, or back", MoveClock},
    {"quit", "", "end the game", Quit},
};

const Command& CommandNamed(std::string_view name) {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriveError("there is no command {}", name);
  return *command;
}

}  // namespace

Answer Execute(Driver& driver, std::string_view line) {
  try {
    Answer answer{{"ok", true}};
    Call call{driver, Arguments(line), answer};
    // Without this test a blank line would be reported as a missing argument.
    if (call.arguments.IsEmpty()) throw DriveError("the line is empty");
    const Command& command = CommandNamed(call.arguments.Word());
    // Such commands never look at their arguments, so surplus words are rejected for them here,
    // before anything runs.
    if (command.arguments.empty()) call.arguments.End();
    command.run(call);
    return answer;
  } catch (const DriveFault& fault) {
    // This handler stands first so that the general one cannot take a DriveFault and lose the
    // flag. Whatever the command had already put into its answer is dropped in both cases.
    return {{"ok", false}, {"error", fault.what()}, {"fault", true}};
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  constexpr int kOneLine = -1;
  // The driver is asked before the next line is read, so that after "quit" the loop ends without
  // waiting for more input.
  for (std::string line; !driver.HasEnded() && answers && std::getline(commands, line);) {
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw outside the
    // handlers of Execute. std::endl flushes, so a client that waits for the answer gets it before
    // it sends more.
    answers << Execute(driver, line).dump(kOneLine, ' ', false, Answer::error_handler_t::replace) << std::endl;
  }
  // The input can also end without a "quit", so the driver is told in either case; after a "quit"
  // this is a second call.
  driver.Quit();
}

std::string CommandHelp() {
  std::string help = "Commands:";
  for (const Command& command : kCommands) {
    // Name and arguments are joined first, so that the padding to 28 columns covers both and the
    // meanings line up.
    help += fmt::format("\n  {:<28}{}", fmt::format("{} {}", command.name, command.arguments), command.meaning);
  }
  return help;
}

}  // namespace drive
