// Painting a model by hand, and moving about it.

#include <algorithm>
#include <cmath>
#include <set>

#include "play/harness/player.h"

namespace {

using namespace engine;
using namespace testing;

constexpr Vec2 kMiddle{540, 960};
// Between the top bar and the props.
constexpr Rect kEasel{{60, 480}, {1020, 1560}};
// The close zoom shows fourteen rows.
constexpr float kCloseCellSize = 1920.0f / 14;

MATCHER_P2(IsWithin, pixels, point, fmt::format("is within {} of ({}, {})", pixels, point.x, point.y)) {
  *result_listener << fmt::format("is ({}, {})", arg.x, arg.y);
  return glm::distance(arg, point) <= pixels;
}

class Painting : public Test {
 protected:
  void Open(std::string_view model = "strawberry") {
    player.Open(model);
    // The choice at the opening. The helpers below go by it even after the palette has moved on to
    // another number.
    chosen = player.State().number;
  }

  // Close enough to paint, and for a tap not to zoom.
  void OpenClose() {
    Open();
    player.Pinch(kMiddle, 200, 500);
    player.Frames();
  }

  // The one nearest to the middle of the screen.
  Cell FindCell(const std::function<bool(const Cell&)>& fits) {
    // Cells under the bars are left out, since a tap there would meet a button. The smallest of an
    // empty list is undefined, so that case throws first.
    std::vector<Cell> cells = player.Cells();
    std::erase_if(cells, [&](const Cell& cell) { return !kEasel.Contains(cell.Centre()) || !fits(cell); });
    if (cells.empty()) throw std::runtime_error("no such cell is in view");
    return std::ranges::min(cells, {}, [](const Cell& cell) { return glm::distance(cell.Centre(), kMiddle); });
  }
  Cell CellToPaint() {
    return FindCell([&](const Cell& cell) { return cell.number == chosen && !cell.painted; });
  }
  Cell CellOfAnotherNumber() {
    return FindCell([&](const Cell& cell) { return cell.number != chosen; });
  }

  // A Cell is a snapshot, so its place and paint after a gesture are looked up again by id. The id
  // must come from the open model.
  Cell Now(const Cell& cell) {
    const std::vector<Cell> cells = player.Cells();
    return *std::ranges::find(cells, cell.id, &Cell::id);
  }

  // In pixels.
  float CellSize() {
    const std::vector<Cell> cells = player.Cells();
    // The first cell whose y exceeds that of cells[0] by over a pixel lies in the next row, and
    // the difference of the two is one cell. This relies on the cells coming row by row.
    return std::ranges::find_if(cells, [&](const Cell& cell) { return cell.y > cells[0].y + 1; })->y - cells[0].y;
  }

  void TapAndWait(Vec2 point) {
    player.TapAt(point);
    player.Wait(0.6);
  }

  std::vector<std::string> FirstTwoOnThePalette() {
    const std::vector<UiElement> numbers = player.Ui("ColorBtton/Text");
    return {numbers.at(0).text, numbers.at(1).text};
  }

  // Swipes the palette to its far end.
  void ScrollPaletteRight() {
    const Rect strip = player.Element("Panel_Game/Scroll View").rect;
    for (int swipe = 0; swipe < 3; ++swipe) {
      // Stays 60 pixels inside the strip at both ends, so that the finger comes down on the
      // palette.
      player.Drag({strip.max.x - 60, strip.Center().y}, {strip.min.x + 60, strip.Center().y});
    }
    player.Wait(1);
  }

  // The part of the chosen colour's button that shows, which is the whole when it is square.
  Rect ChosenButton() {
    const std::string number = std::to_string(player.State().number);
    for (const UiElement& label : player.Ui("ColorBtton/Text")) {
      if (label.text != number) continue;
      for (const UiElement& button : player.Ui("ColorBtton")) {
        // Label and button are separate elements, so the button is the one that holds the label's
        // centre. With no such label in view the result is an empty Rect, whose width of 0 fails
        // the caller's check.
        if (button.rect.Contains(label.rect.Center())) return button.rect;
      }
    }
    return {};
  }

  Player player{{}, {{"userdate", {{"IsGuide", true}}}}};
  int chosen = 0;
};

TEST_F(Painting, ATapFromAfarZoomsInOnItsCellAndOnlyTheNextOnePaints) {
  Open("cottage");
  const Cell cell = CellToPaint();
  TapAndWait(cell.Centre());
  EXPECT_EQ(player.State().painted, 0);
  EXPECT_NEAR(CellSize(), kCloseCellSize, 2);
  // The tapped point stays where it was during the zoom, which is why the second tap can use the
  // same coordinates.
  EXPECT_THAT(Now(cell).Centre(), IsWithin(1, cell.Centre()));

  TapAndWait(cell.Centre());
  EXPECT_TRUE(Now(cell).painted);
}

TEST_F(Painting, ATapPaintsACellOfTheChosenNumberOnceAndNoOther) {
  OpenClose();
  const Cell cell = CellToPaint();
  player.TapAt(CellOfAnotherNumber().Centre());
  EXPECT_EQ(player.State().painted, 0);

  // The second tap meets a painted cell and must cost no further step: 2999 is one less than 3000,
  // not two.
  for (int tap = 0; tap < 2; ++tap) player.TapAt(cell.Centre());
  EXPECT_TRUE(Now(cell).painted);
  EXPECT_EQ(player.State().painted, 1);
  EXPECT_EQ(player.State().steps, 2999);
  EXPECT_EQ(player.TextOf("Process/Text"), "0.3%");
  player.Pause();
  EXPECT_THAT(player.Record("GameDatestrawberry")["userPoints"]["0"], ElementsAre(cell.id));
}

TEST_F(Painting, ADragFromACellOfTheChosenNumberPaintsAllOfThemOnItsWayAndDoesNotPan) {
  OpenClose();
  constexpr float kHalfStroke = 500;
  const auto rowOf = [](const Cell& cell) { return std::lround(cell.y); };
  const Cell start = CellToPaint();
  // A cell is crossed when the stroke reaches its edge, half a cell before its centre. Cells of
  // 140 pixels give 570, so centres from x = -30 to 1110 count.
  const float reach = CellSize() / 2 + kHalfStroke;
  std::set<int> crossed;
  for (const Cell& cell : player.Cells()) {
    const bool isOnTheWay = rowOf(cell) == rowOf(start) && std::abs(cell.x - kMiddle.x) < reach;
    if (isOnTheWay && cell.number == chosen) crossed.insert(cell.id);
  }
  ASSERT_GT(crossed.size(), 2u);

  // So fast that no frame finds the finger on a cell.
  player.Touch(0, "down", start.Centre());
  player.Frames();
  // First to 40 and then to 1040 in a single jump of 1000 pixels, so the cells between can be
  // found only from the line the finger took.
  for (const float x : {kMiddle.x - kHalfStroke, kMiddle.x + kHalfStroke}) {
    player.Touch(0, "move", {x, start.y});
    player.Frames();
  }
  player.Touch(0, "up", {kMiddle.x + kHalfStroke, start.y});
  player.Frames();

  for (const Cell& cell : player.Cells()) EXPECT_EQ(cell.painted, crossed.contains(cell.id)) << cell.id;
  EXPECT_THAT(Now(start).Centre(), IsWithin(0.1, start.Centre()));
}

TEST_F(Painting, ADragFromAnywhereElsePansAndTheButtonBringsTheModelBack) {
  Open();
  const Cell cell = CellOfAnotherNumber();
  const float opening = CellSize();
  const Vec2 way{-200, 150};
  player.Drag(cell.Centre(), cell.Centre() + way, 10, 10);
  player.Wait(0.6);
  EXPECT_THAT(Now(cell).Centre(), IsWithin(1, cell.Centre() + way));
  EXPECT_NEAR(CellSize(), opening, 0.1);
  EXPECT_EQ(player.State().painted, 0);

  TapAndWait(Now(cell).Centre());
  // The tap before zoomed in, so the button has both a shift and a change of size to undo.
  player.Tap("Btn_Remove");
  player.Wait(0.6);
  EXPECT_THAT(Now(cell).Centre(), IsWithin(1, cell.Centre()));
  EXPECT_NEAR(CellSize(), opening, 0.1);
}

TEST_F(Painting, APinchZoomsAboutItsMiddleAndSpringsBackIntoTheLimits) {
  Open();
  const Cell cell = CellOfAnotherNumber();
  const float opening = CellSize();
  player.Pinch(cell.Centre(), 200, 400);
  EXPECT_GT(CellSize(), opening * 1.2f);
  EXPECT_THAT(Now(cell).Centre(), IsWithin(1, cell.Centre()));

  // After one spread, two squeezes to a fiftieth of the gap push the model below its smallest
  // size.
  for (const auto [fromGap, toGap] : {std::pair(100, 900), std::pair(1000, 20), std::pair(1000, 20)}) {
    player.Pinch(cell.Centre(), fromGap, toGap);
  }
  const float overstretched = CellSize();
  // Measured before and after the rest: growth shows that the model springs back, and a size still
  // below the opening one that the limit lies lower.
  player.Wait(1);
  EXPECT_THAT(CellSize(), AllOf(Gt(overstretched * 1.1f), Lt(opening)));

  for (int pinch = 0; pinch < 3; ++pinch) player.Pinch(cell.Centre(), 20, 1000);
  player.Wait(2);
  // The closest view shows 12 rows of the 1920 pixels, so a cell is 160 high.
  EXPECT_NEAR(CellSize(), 1920.0f / 12, 1);
  EXPECT_EQ(player.State().painted, 0);
}

TEST_F(Painting, ThePaletteDropsAFinishedColourAndChoosesTheLowestThatIsLeft) {
  Open();
  ASSERT_EQ(chosen, 1);
  const std::vector<UiElement> buttons = player.Ui("ColorBtton");
  // Number 2 is finished while 1 remains, which tells the lowest that is left from the next in
  // line.
  player.TapAt(buttons[1].rect.Center());
  ASSERT_EQ(player.State().number, 2);

  player.Paint(std::ranges::count(player.Cells(), 2, &Cell::number));
  player.Wait(0.5);
  EXPECT_EQ(player.State().number, 1);
  EXPECT_THAT(FirstTwoOnThePalette(), ElementsAre("1", "3"));
  EXPECT_THAT(player.Ui("ColorBtton")[1].rect.Center(), IsWithin(1, buttons[1].rect.Center()));

  player.Paint(std::ranges::count(player.Cells(), 1, &Cell::number));
  player.Restart();
  player.WaitForModel();
  EXPECT_EQ(player.State().number, 3);
  EXPECT_THAT(FirstTwoOnThePalette(), ElementsAre("3", "4"));
}

TEST_F(Painting, ThePaletteShowsTheColourThatTheGameChoosesAfterAModelAndAfterAFinishedColour) {
  const auto expectChosenInView = [&](std::string_view when) {
    const Rect button = ChosenButton();
    EXPECT_GT(button.Width(), 100) << when;
    EXPECT_NEAR(button.Width(), button.Height(), 1) << when;
    player.Shot(when);
  };
  Open("castle");
  // Left scrolled to the end on purpose: the next model must not inherit the position.
  ScrollPaletteRight();
  ASSERT_NE(FirstTwoOnThePalette()[0], "1");

  Open("crab");
  ASSERT_EQ(chosen, 1);
  EXPECT_EQ(FirstTwoOnThePalette()[0], "1");
  expectChosenInView("after_a_model");

  ScrollPaletteRight();
  const std::vector<UiElement> numbers = player.Ui("ColorBtton/Text");
  player.TapAt(numbers.back().rect.Center());
  const int last = player.State().number;
  ASSERT_EQ(std::to_string(last), numbers.back().text);
  // Number 1 has to be out of view here, or finding it in view afterwards would prove nothing.
  ASSERT_NE(FirstTwoOnThePalette()[0], "1");
  player.Paint(std::ranges::count(player.Cells(), last, &Cell::number));
  player.Wait(0.5);
  EXPECT_EQ(player.State().number, 1);
  expectChosenInView("after_a_finished_colour");
}

TEST_F(Painting, ADragFromAButtonPaintsNothing) {
  OpenClose();
  const Cell cell = CellToPaint();
  const GameState before = player.State();
  for (const char* button : {"Btn_Magnifier", "ColorBtton"}) {
    // The press belongs to the button it began on, even when the finger ends on a cell that could
    // be painted.
    player.Drag(player.Element(button).rect.Center(), cell.Centre(), 10, 10);
    player.Wait(0.6);
    EXPECT_FALSE(Now(cell).painted) << button;
  }
  EXPECT_EQ(player.State().painted, 0);
  EXPECT_EQ(player.State().steps, before.steps);
}

}  // namespace
