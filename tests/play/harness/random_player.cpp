/*
 * Plays the game with weighted random moves, all drawn from one seeded Chance. MakeMove picks a
 * move that suits the last known state, makes it, runs a few frames and takes the next state from
 * the referee. Most moves may miss or be refused, and Try throws only when the game is at fault.
 * Meanwhile story_ gathers a line for each move, with notes in brackets, so that a failure can be
 * traced back. A resting finger can stay down from one move into later ones.
 */
#include "play/harness/random_player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "play/harness/way_out.h"

using engine::Vec2;

namespace {

// Must differ from the numbers that the gestures use, which are 0 to 2, since it may be down at
// the same time.
constexpr int kRestingFinger = 7;
// Longer than a window takes to come in.
constexpr double kSettleSeconds = 0.5;
// In seconds, as MoveClock takes them. The longest jump, 15 years, is 473,040,000 and still fits a
// 32-bit int.
constexpr int kMinute = 60, kDay = 24 * 60 * kMinute, kYear = 365 * kDay;

// Quick to finish: one of no scene, and one of each scene.
constexpr const char* kSmallModels[] = {"strawberry", "crab", "cupcake", "scooter"};
constexpr const char* kScenes[] = {"Dream Town", "Dream Island", "Dream Home"};

}  // namespace

// The number is a move's weight among those that suit the place. Moves for anywhere add up to 81
// and those for the menu to 25, so there a small model is opened 15 times in 106.
const RandomPlayer::Move RandomPlayer::kMoves[] = {
    {"tap a button", Place::Anywhere, 30, &RandomPlayer::TapButton},
    {"tap a button twice", Place::Anywhere, 4, &RandomPlayer::TapButtonTwice},
    {"tap two buttons", Place::Anywhere, 5, &RandomPlayer::TapTwoButtons},
    {"tap anywhere", Place::Anywhere, 5, &RandomPlayer::TapAnywhere},
    {"drag", Place::Anywhere, 5, &RandomPlayer::Drag},
    {"pinch", Place::Anywhere, 3, &RandomPlayer::Pinch},
    {"drag three fingers", Place::Anywhere, 1, &RandomPlayer::DragThreeFingers},
    {"rest a finger", Place::Anywhere, 3, &RandomPlayer::RestFinger},
    {"turn the wheel", Place::Anywhere, 2, &RandomPlayer::TurnWheel},
    {"press back", Place::Anywhere, 1, &RandomPlayer::PressBack},
    {"wait", Place::Anywhere, 14, &RandomPlayer::Wait},
    {"pause", Place::Anywhere, 3, &RandomPlayer::Pause},
    {"pause in a touch", Place::Anywhere, 2, &RandomPlayer::PauseInTouch},
    {"jump the clock", Place::Anywhere, 1, &RandomPlayer::JumpClock},
    {"restart", Place::Anywhere, 1, &RandomPlayer::Restart},
    {"prove a way on", Place::Anywhere, 1, &RandomPlayer::ProveWayOn},
    {"open a small model", Place::Menu, 15, &RandomPlayer::OpenSmallModel},
    {"enter a scene", Place::Menu, 10, &RandomPlayer::EnterScene},
    {"choose from the list", Place::Scene, 30, &RandomPlayer::ChooseSceneModel},
    {"tap a wanted cell", Place::Model, 8, &RandomPlayer::TapWantedCell},
    {"use a prop", Place::Model, 15, &RandomPlayer::UseProp},
    {"paint some", Place::Model, 8, &RandomPlayer::PaintSome},
    {"paint nearly all", Place::Model, 5, &RandomPlayer::PaintNearlyAll},
    {"paint all", Place::Model, 3, &RandomPlayer::PaintAll},
};

// StartGame draws from chance_ and sets screen_, so the class must declare both before player_:
// members are initialised in the order of declaration, whatever the order here.
RandomPlayer::RandomPlayer(int seed) : chance_(seed), player_(StartGame()) {}

Player RandomPlayer::StartGame() {
  const Player::Settings device = ChooseDevice();
  // One game in four starts with nothing saved.
  return chance_.OneIn(4) ? Player(device) : Player(device, InventPast());
}

Player::Settings RandomPlayer::ChooseDevice() {
  // A repeated choice is a likelier one: 1080x1920 comes up half the time.
  screen_ = chance_.OneOf<Vec2>({{1080, 1920}, {1080, 1920}, {1080, 2400}, {720, 1280}});
  return {fmt::format("seed={}", chance_.Between(1, 1000)), fmt::format("screen={}x{}", screen_.x, screen_.y),
          chance_.OneIn(8) ? "device=desktop" : "device=android",
          chance_.OneOf({"ads.fill=on", "ads.fill=on", "ads.fill=on", "ads.fill=off", "ads.fill=fail"}),
          chance_.OneOf({"language=en_US", "language=en_US", "language=ja_JP", "language=th"})};
}

// Puts within reach what takes long to get to: empty stocks, the guides, models to place, the call to rate.
Player::Records RandomPlayer::InventPast() {
  // Made an object from the start, because a plain json value would be stored as null when no
  // model is drawn.
  nlohmann::json finished = nlohmann::json::object();
  for (const char* model : {"cottage", "bus", "turtle", "palm_tree", "cactus", "kitten"}) {
    if (!chance_.OneIn(3)) finished[model] = 1;
  }
  const auto stock = [this] { return chance_.OneOf({0, 1, 30}); };
  return {{"userdate",
           {{"pros", finished},
            {"completcount", finished.size()},
            {"PropGuide", !chance_.OneIn(3)},
            {"SceneGuide", chance_.OneIn(2)},
            {"ALL_Deploy", chance_.Between(0, 1)}}},
          {"currency", {{"PaintbucketCount", stock()}, {"MagnifierCount", stock()}, {"BoomCount", stock()}}},
          {"timeforgame", {{"stepnumber", chance_.OneOf({0, 20, 3000, 50000})}}},
          {"GlobalDate", {{"time_countdown", chance_.OneOf({-1, 0, 3})}, {"AddPower_CD", chance_.OneOf({5, 360})}}}};
}

void RandomPlayer::MakeMove() {
  const Move& move = ChooseMove();
  // Written before the move is made, so that a move that throws is in the story too, and Note has
  // a line to add to.
  story_.push_back(fmt::format("in {} {}{} {}/{}: {}", fmt::join(state_.windows, "+"), state_.model, state_.scene,
                               state_.painted, state_.total, move.name));

  // The move is already chosen, and this lift may itself tap something, so the move can find the
  // game in another place than it was chosen for.
  if (chance_.OneIn(3)) LiftRestingFinger();
  (this->*move.make)();
  // Often too short for the game to have finished what the move began.
  player_.Frames(chance_.OneOf({0, 1, 2, 7, 7, 12, 30}));
  // Where, TapWantedCell and the painting moves all rely on this state until the next check.
  state_ = referee_.Check();
}

// Checks that the player is never stuck: from wherever the game is, it must be possible to reach
// the menu, open a model and go on. Commands go to player_ directly and not through Try, so here a
// refusal is a failure.
void RandomPlayer::ProveWayOn() {
  // A lifted finger may have tapped a card or a button, whose window takes a moment to come.
  if (restingFinger_) {
    LiftRestingFinger();
    player_.Wait(kSettleSeconds);
  }
  FindWayToMenu(player_);
  referee_.Check();
  player_.Tap("Panel_Menu/Gallery");
  player_.Wait(1);
  player_.Tap(fmt::format("Panel_Menu/{}", chance_.Among(kSmallModels)));
  player_.WaitForModel();
  UncoverModel(player_);
  // Without steps a cell cannot be painted, so one is asked for only if some are left.
  if (referee_.Check().steps > 0) player_.Paint(1);
}

std::string RandomPlayer::Story() const { return fmt::to_string(fmt::join(story_, "\n")); }

// ---- Choosing

const RandomPlayer::Move& RandomPlayer::ChooseMove() {
  // Holds each fitting move as many times as its weight, so that an even draw becomes a weighted
  // one. It cannot be empty, which Among would not allow, because the moves for anywhere always
  // fit.
  std::vector<const Move*> lots;
  for (const Move& move : kMoves) {
    if (move.place == Place::Anywhere || move.place == Where()) lots.insert(lots.end(), move.weight, &move);
  }
  return *chance_.Among(lots);
}

// The order decides when several hold: the menu comes before a scene, and a scene before a model.
// A model painted 120 of 120 is no longer a place for painting, so only the moves for anywhere
// remain.
RandomPlayer::Place RandomPlayer::Where() const {
  if (std::ranges::count(state_.windows, "Panle_Menu") > 0) return Place::Menu;
  if (!state_.scene.empty()) return Place::Scene;
  const bool isPainting = std::ranges::count(state_.windows, "Panle_Game") > 0 && state_.painted < state_.total;
  return isPainting ? Place::Model : Place::Anywhere;
}

// The braces fix the order of the two draws. In parentheses the compiler could choose it, and one
// seed could then give different games. Both ends can come up, so x may equal the width.
Vec2 RandomPlayer::AnyPoint() { return Vec2{chance_.Between(0, screen_.x), chance_.Between(0, screen_.y)}; }

Vec2 RandomPlayer::AnyButton() {
  std::vector<UiElement> buttons = player_.Buttons();
  // A screenshot takes as long as a hundred other moves, and its button is always there.
  if (!chance_.OneIn(50)) std::erase_if(buttons, [](const UiElement& button) { return button.Name() == "screenShot"; });
  // With no button to choose, the middle of the screen serves.
  if (buttons.empty()) return screen_ / 2.0f;
  const UiElement button = chance_.Among(buttons);
  Note(button.Name());
  return button.rect.Center();
}

// Something may well be in the way: gives the refusal, if there is one. A fault throws.
std::string RandomPlayer::Try(std::string_view command) {
  // Noted before the attempt, so that the story has the command even if the game ends on it.
  Note(command);
  const Player::Outcome outcome = player_.Attempt(command);
  if (!outcome.error.empty()) Note(outcome.error);
  if (outcome.isFault) {
    throw std::runtime_error(fmt::format("{}: {}\n{}", command, outcome.error, nlohmann::json(player_.State()).dump()));
  }
  return outcome.error;
}

void RandomPlayer::Note(std::string_view text) {
  // Before the first move there is no line to add to, and the note is dropped.
  if (!story_.empty()) story_.back() += fmt::format(" [{}]", text);
}

// ---- Fingers

void RandomPlayer::TapButton() { player_.TapAt(AnyButton()); }

void RandomPlayer::TapButtonTwice() {
  // The point is taken once, so the second tap lands there even if the first has moved the button
  // or closed its window.
  const Vec2 button = AnyButton();
  player_.TapAt(button);
  player_.Frames(chance_.Between(0, 10));
  player_.TapAt(button);
}

// The touches overlap: the second finger is down before the first lifts. With 0 frames in between,
// both lifts reach the game in the same frame.
void RandomPlayer::TapTwoButtons() {
  const Vec2 first = AnyButton(), second = AnyButton();
  player_.Touch(0, "down", first);
  player_.Touch(1, "down", second);
  player_.Frames();
  player_.Touch(0, "up", first);
  player_.Frames(chance_.OneOf({0, 1, 8, 40}));
  player_.Touch(1, "up", second);
  player_.Frames();
}

void RandomPlayer::TapAnywhere() { player_.TapAt(AnyPoint()); }

void RandomPlayer::Drag() {
  const Player::Stroke stroke{chance_.OneIn(3) ? AnyButton() : AnyPoint(), AnyPoint()};
  player_.DragFingers({stroke}, chance_.Between(1, 12));
}

// The fingers may meet, and cross.
void RandomPlayer::Pinch() {
  const Vec2 centre = AnyPoint();
  // From 100 to -300, the left finger starts 50 pixels left of the centre and ends 150 right of
  // it.
  const Vec2 gaps{chance_.OneOf({0, 100, 900}), chance_.OneOf({-300, 0, 200, 1000})};
  player_.Pinch(centre, gaps.x, gaps.y, chance_.Between(2, 12));
}

void RandomPlayer::DragThreeFingers() {
  player_.DragFingers({{AnyPoint(), AnyPoint()}, {AnyPoint(), AnyPoint()}, {AnyPoint(), AnyPoint()}}, 4);
}

// It stays down through the next few moves.
void RandomPlayer::RestFinger() {
  // One finger number serves for all rests, so an earlier rest must end before it goes down again.
  LiftRestingFinger();
  restingFinger_ = chance_.OneIn(3) ? AnyPoint() : AnyButton();
  player_.Touch(kRestingFinger, "down", *restingFinger_);
}

void RandomPlayer::LiftRestingFinger() {
  if (!restingFinger_) return;
  Note("the resting finger lifts");
  // Lifts where it went down. The exchange empties restingFinger_ first, so a touch that throws is
  // not tried again.
  player_.Touch(kRestingFinger, "up", *std::exchange(restingFinger_, std::nullopt));
  player_.Frames();
}

void RandomPlayer::TurnWheel() {
  const float notch = chance_.OneOf({-1, 1});
  for (int frames = chance_.OneOf({1, 5, 40}); frames > 0; --frames) {
    player_.Wheel(notch);
    player_.Frames();
  }
}

void RandomPlayer::PressBack() { player_.Back(); }

// Now and then for as long as a video lasts, or until an offer floats in.
void RandomPlayer::Wait() { player_.Wait(chance_.OneIn(20) ? 102 : chance_.OneOf({0.5, 1.0, 2.0, 3.0, 6.0, 11.0})); }

// ---- Play

void RandomPlayer::OpenSmallModel() { Try(fmt::format("tap Panel_Menu/{}", chance_.Among(kSmallModels))); }

void RandomPlayer::EnterScene() {
  Try("tap Panel_Menu/Bottom/Scenes");
  // Tried even if the list did not open; the refusal then only goes into the story.
  Try(fmt::format("tap Panel_Menu/{}", chance_.Among(kScenes)));
}

// Finished, unfinished or locked.
void RandomPlayer::ChooseSceneModel() {
  std::vector<ModelEntry> models = player_.Models();
  // An even choice between finished models and the others, however many there are of each. If the
  // scene has none of the chosen kind, the move does nothing.
  const bool wantsFinished = chance_.OneIn(2);
  std::erase_if(models, [&](const ModelEntry& model) {
    return model.scene != state_.scene || (model.progress == 1) != wantsFinished;
  });
  if (!models.empty()) Try("tap Panel_CreateScenery/" + chance_.Among(models).name);
}

void RandomPlayer::TapWantedCell() {
  std::vector<Cell> cells = player_.Cells();
  // Keeps the unpainted cells of the chosen number that lie on the screen, since a dragged or
  // enlarged view can leave some outside.
  std::erase_if(cells, [&](const Cell& cell) {
    return cell.painted || cell.number != state_.number || !engine::Rect{{0, 0}, screen_}.Contains(cell.Centre());
  });
  if (!cells.empty()) player_.TapAt(chance_.Among(cells).Centre());
}

void RandomPlayer::UseProp() {
  Try(chance_.OneOf({"tap Btn_Paintbucket", "tap Btn_Boom", "tap Btn_Magnifier"}));
  // Tapped whether or not the prop was taken, so an empty stock leads to an ordinary tap.
  TapWantedCell();
}

void RandomPlayer::PaintSome() { Paint(chance_.Between(1, 20)); }

// Leaves the end of the model to chance, and to the props.
void RandomPlayer::PaintNearlyAll() { Paint(std::max(state_.total - state_.painted - chance_.Between(1, 6), 0)); }

// Asks for the full count even if some cells are painted already.
void RandomPlayer::PaintAll() { Paint(state_.total); }

// A popup, a lack of steps or a model that has gone may stop the painting; the driver tells when the game is at fault.
void RandomPlayer::Paint(int cells) {
  // Otherwise the painting would run with another finger still on the screen.
  LiftRestingFinger();
  Try(fmt::format("paint {}", cells));
}

// ---- The device

void RandomPlayer::Pause() {
  // Checked now because the game may be killed while paused, and the check after the move would
  // then see only its successor.
  referee_.Check();
  player_.Pause();
  if (chance_.OneIn(3)) JumpClock();
  // A device may end a paused application without a word.
  chance_.OneIn(8) ? Crash() : player_.Resume();
}

void RandomPlayer::PauseInTouch() {
  const Vec2 point = chance_.OneIn(2) ? AnyButton() : AnyPoint();
  player_.Touch(0, "down", point);
  player_.Frames(chance_.Between(0, 2));
  Pause();
  player_.Frames(chance_.Between(0, 2));
  // If the pause ended in a crash, this lift reaches a new process that never saw the finger go
  // down.
  player_.Touch(0, "up", point);
}

// Goes back as well as forward. The jump ends with the run, so after a restart the times saved
// during it may lie in the future.
void RandomPlayer::JumpClock() {
  player_.MoveClock(chance_.OneOf({-kYear, -kDay, -kMinute, 7 * kMinute, kDay, 15 * kYear}));
}

void RandomPlayer::Restart() {
  referee_.Check();
  player_.Restart();
  // With 0 seconds, the next move meets a game that has only just started.
  player_.Wait(chance_.Between(0, 5));
}

void RandomPlayer::Crash() {
  Note("killed");
  // Not Restart, which would let the game quit in order. The new run finds only what had reached
  // the data folder by then.
  player_.Kill();
  player_.Start();
  player_.Wait(chance_.Between(0, 5));
}
