// Fingers that stay down while the view changes under them: a model's loading and reveal, the magnifier's flight.
// Such a finger holds the view as it finds it, and moves it only as it moves. Nor does what a finger did before
// steer the next one.

#include <algorithm>
#include <functional>

#include "play/harness/player.h"

namespace {

using engine::Vec2;
using testing::Le;

const Player::Settings kTallScreen{"screen=1080x2400", "ads.fill=off"};
const Player::Records kGuideSeen{{"userdate", {{"IsGuide", true}}}};
const Player::Records kCrabFinished{{"userdate", {{"IsGuide", true}, {"pros", {{"crab", 1}}}}}};
const Player::Records kCrabToPlace{{"userdate", {{"IsGuide", true}, {"completcount", 1}, {"pros", {{"crab", 1}}}}},
                                   {"guide", {{"CreatSceneGuide", true}}}};

constexpr Vec2 kRestingPlace{540, 1900};
constexpr Vec2 kOnTheModel{540, 1200};
// Longer than the magnifier flies.
constexpr double kFlightSeconds = 1.5;

// The farthest that any cell lies from where it lies in the other list, on the screen and in depth.
struct Shift {
  float pixels = 0, depth = 0;
};
Shift Between(const std::vector<Cell>& now, const std::vector<Cell>& then, Vec2 expected = Vec2(0)) {
  Shift shift;
  for (const Cell& cell : now) {
    const Cell& other = *std::ranges::find(then, cell.id, &Cell::id);
    shift.pixels = std::max(shift.pixels, glm::distance(cell.Centre(), other.Centre() + expected));
    shift.depth = std::max(shift.depth, std::abs(cell.depth - other.depth));
  }
  return shift;
}

int OnTheScreen(const std::vector<Cell>& cells) {
  return static_cast<int>(std::ranges::count_if(cells, [](const Cell& cell) {
    return cell.x >= 0 && cell.x <= 1080 && cell.y >= 0 && cell.y <= 2400 && cell.depth > 0;
  }));
}

// Moves a finger that is down, in ten frames, and lets the model catch up.
void Slide(Player& player, int finger, Vec2 from, Vec2 way) {
  for (int frame = 1; frame <= 10; ++frame) {
    player.Touch(finger, "move", from + way * (frame / 10.0f));
    player.Frames();
  }
  player.Wait(0.5);
}

// Two fingers land in one frame and one lifts at once, as a hand that brushes the screen.
void Land(Player& player, Vec2 at) {
  player.Touch(5, "down", at);
  player.Touch(0, "down", at + Vec2(60, 100));
  player.Touch(0, "up", at + Vec2(60, 100));
}

struct Resting {
  const char* name;
  Player::Records saved;
  // Plays up to the change of view; the finger rests from `Land` on, or never when that does nothing.
  std::function<void(Player&, const std::function<void()>& Land)> play;
  Vec2 at = kRestingPlace;
};
void PrintTo(const Resting& resting, std::ostream* out) { *out << resting.name; }

void ThroughTheMagnifier(Player& player, const std::function<void()>& land) {
  player.Open("crab");
  land();
  player.Frames(3);
  player.Tap("Panel_Game/Btn_Magnifier");
  player.Wait(kFlightSeconds);
}

void IntoTheMagnifier(Player& player, const std::function<void()>& land) {
  player.Open("crab");
  player.Tap("Panel_Game/Btn_Magnifier");
  player.Frames(10);
  land();
  player.Wait(kFlightSeconds);
}

// Taps a model's card and lets the fingers land in the next frame, while the model loads.
void OpenAndLand(Player& player, std::string_view card, const std::function<void()>& land) {
  player.TapAt(player.Element(card).rect.Center());
  land();
}

// The last press fell on the finished crab, whose camera was turned round it and looks in perspective.
void ThroughALoading(Player& player, const std::function<void()>& land) {
  player.Open("crab");
  player.Drag({300, 1000}, {700, 1300});
  player.Wait(0.5);
  player.TapAt(kOnTheModel);
  player.Tap("Panel_Game/Btn_Return");
  player.Until("Panel_Menu");
  player.Wait(0.5);
  OpenAndLand(player, "Panel_Menu/cupcake", land);
  player.Frames();
  player.WaitForModel();
  player.Wait(1);
}

// The last press fell on the finished crab, as it was placed into its scene.
void ThroughALoadingFromAScene(Player& player, const std::function<void()>& land) {
  player.Enter("Dream Island");
  player.Tap("Panel_CreateScenery/crab");
  player.Wait(2);
  OpenAndLand(player, "Panel_CreateScenery/flamingo", land);
  player.Frames();
  player.Wait(5);
}

class ARestingFinger : public testing::TestWithParam<Resting> {};

TEST_P(ARestingFinger, LeavesTheModelWhereItWouldBeAndThenPansByWhatItMoves) {
  const auto play = [&](bool isResting) {
    Player player(kTallScreen, GetParam().saved);
    GetParam().play(player, [&] {
      if (isResting) Land(player, GetParam().at);
    });
    return player.Cells();
  };
  const std::vector<Cell> alone = play(false);

  Player player(kTallScreen, GetParam().saved);
  GetParam().play(player, [&] { Land(player, GetParam().at); });
  const std::vector<Cell> held = player.Cells();
  EXPECT_GT(OnTheScreen(alone), 20);
  const Shift rest = Between(held, alone);
  EXPECT_THAT(rest.pixels, Le(2));
  EXPECT_THAT(rest.depth, Le(0.01));

  constexpr Vec2 kWay{-120, 150};
  Slide(player, 5, GetParam().at, kWay);
  const Shift pan = Between(player.Cells(), held, kWay);
  EXPECT_THAT(pan.pixels, Le(2));
  EXPECT_THAT(pan.depth, Le(0.01));
  player.Touch(5, "up", GetParam().at + kWay);
  player.Frames();
}

INSTANTIATE_TEST_SUITE_P(Held, ARestingFinger,
                         testing::Values(Resting{"ThroughTheMagnifiersFlight", kGuideSeen, ThroughTheMagnifier},
                                         Resting{"LandingDuringTheMagnifiersFlight", kGuideSeen, IntoTheMagnifier},
                                         Resting{"ThroughALoadingAfterAFinishedModel", kCrabFinished,
                                                 ThroughALoading, kOnTheModel},
                                         Resting{"ThroughALoadingFromAScene", kCrabToPlace, ThroughALoadingFromAScene,
                                                 kOnTheModel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(APinch, ThatLosesAFingerDuringAFlightHandsOverToTheOther) {
  Player player(kTallScreen, kGuideSeen);
  player.Open("crab");
  constexpr Vec2 kLeft{400, 1900}, kRight{700, 1900};
  player.Touch(5, "down", kLeft);
  player.Touch(6, "down", kRight);
  player.Frames();
  for (const float spread : {10.0f, 20.0f}) {
    player.Touch(5, "move", kLeft - Vec2(spread / 2, 0));
    player.Touch(6, "move", kRight + Vec2(spread / 2, 0));
    player.Frames();
  }
  const Vec2 left = kLeft - Vec2(10, 0);
  player.Tap("Panel_Game/Btn_Magnifier");
  player.Frames(10);
  player.Touch(6, "up", kRight + Vec2(10, 0));
  player.Frames();
  player.Wait(1.3);

  const std::vector<Cell> before = player.Cells();
  constexpr Vec2 kWay{100, 0};
  Slide(player, 5, left, kWay);
  EXPECT_THAT(Between(player.Cells(), before, kWay).pixels, Le(2));
  player.Touch(5, "up", left + kWay);
  player.Frames();
}

// The drag is the list's, also when the drag before it lifted over the list and so was never seen to lift.
TEST(ADragFromTheScenesList, TurnsNothingWhereverTheDragBeforeLifted) {
  for (const float lifted : {400.0f, 150.0f}) {
    SCOPED_TRACE(lifted);
    Player player(kTallScreen, kCrabToPlace);
    player.Enter("Dream Island");
    player.Drag({540, 1200}, {540, lifted}, 20);
    player.Wait(2);
    const engine::Picture before = player.Shot("before");
    player.Drag({540, 150}, {540, 1200}, 20);
    player.Wait(2);
    EXPECT_TRUE(player.Shot("after").pixels == before.pixels);
  }
}

// The finished view turns round the model under a finger that came down while it loaded, once the finger moves.
TEST(AFingerRestingThroughTheLoadingOfAFinishedModel, TurnsItOnlyAsItMoves) {
  Player player(kTallScreen, kCrabFinished);
  player.ReachMenu();
  OpenAndLand(player, "Panel_Menu/crab", [&] { player.Touch(5, "down", kOnTheModel); });
  player.Frames();
  player.WaitForModel();
  const engine::Picture landed = player.Shot("landed");
  player.Wait(1);
  EXPECT_TRUE(player.Shot("resting").pixels == landed.pixels);

  Slide(player, 5, kOnTheModel, {100, 0});
  EXPECT_FALSE(player.Shot("turned").pixels == landed.pixels);
  player.Touch(5, "up", kOnTheModel + Vec2(100, 0));
  player.Frames();
}

}  // namespace
