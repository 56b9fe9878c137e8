// The bucket, the bomb and the magnifier, and what leads the player to them.

#include <algorithm>
#include <tuple>

#include "play/harness/player.h"

namespace {

using engine::Vec2;
using testing::IsEmpty;

constexpr char kModel[] = "strawberry";
constexpr char kPaletteNumbers[] = "Panel_Game/Content/Text";
constexpr Vec2 kScreenMiddle{540, 960};
// Longer than a bucket or a bomb works, and than the magnifier flies.
constexpr double kPropSeconds = 1.5;
// The windows ignore a click that follows another sooner than this.
constexpr int kFramesBetweenClicks = 6;

// With no video to be had, a tap that asks for one ends at the Popup_noad window.
const Player::Settings kNoVideos{"ads.fill=off"};
const Player::Records kNoStock{{"currency", {{"PaintbucketCount", 0}, {"MagnifierCount", 0}, {"BoomCount", 0}}}};

// Up to the moment at which the cells begin to appear.
void StartOpening(Player& player) {
  // Stops earlier than Player::Open: the model is still appearing and no number is chosen, so
  // State().number is 0.
  player.ReachMenu();
  player.Tap(fmt::format("Panel_Menu/{}", kModel));
  player.Until("Panel_Game");
}

// Painting the first cell zooms in far enough for taps to paint.
void Begin(Player& player) {
  player.Open(kModel);
  player.Paint(1);
}

std::vector<Cell> Unpainted(Player& player, std::optional<int> number = std::nullopt) {
  std::vector<Cell> cells = player.Cells();
  std::erase_if(cells, [&](const Cell& cell) { return cell.painted || (number && cell.number != number); });
  return cells;
}

// No button covers this one.
Cell Middlemost(const std::vector<Cell>& cells) {
  return std::ranges::min(cells, {}, [](const Cell& cell) { return glm::distance(cell.Centre(), kScreenMiddle); });
}

// The first two cells are neighbours in the bottom row.
float CellPitch(Player& player) {
  const std::vector<Cell> cells = player.Cells();
  return glm::distance(cells[0].Centre(), cells[1].Centre());
}

// Sorted, so that two lists with the same cells are equal whatever order they came in.
std::vector<int> IdsOf(const std::vector<Cell>& cells) {
  std::vector<int> ids;
  for (const Cell& cell : cells) ids.push_back(cell.id);
  std::ranges::sort(ids);
  return ids;
}

// In two frames, where Player::Tap gives the game time to answer.
void TapQuickly(Player& player, std::string_view path) { player.TapAt(player.Element(path).rect.Center()); }

std::vector<std::string> Palette(Player& player) {
  std::vector<std::string> numbers;
  for (const UiElement& label : player.Ui(kPaletteNumbers)) numbers.push_back(label.text);
  return numbers;
}

TEST(PropsTest, BucketFillsTheChosenNumberForOneBucketAndNoSteps) {
  Player player;
  Begin(player);
  const GameState before = player.State();
  const int toFill = std::ssize(Unpainted(player, 1));

  player.Tap("Btn_Paintbucket");
  // A cell of another number neither spends the bucket nor puts it away, so the next tap still
  // pours.
  player.TapAt(Middlemost(Unpainted(player, 2)).Centre());
  EXPECT_EQ(player.State().painted, before.painted);
  EXPECT_TRUE(player.Sees("Panel_Game/tip"));

  player.TapAt(Middlemost(Unpainted(player, 1)).Centre());
  player.Tap("Btn_Magnifier");
  player.Wait(kPropSeconds);
  const GameState after = player.State();
  EXPECT_THAT(Unpainted(player, 1), IsEmpty());
  EXPECT_EQ(after.painted, before.painted + toFill);
  EXPECT_EQ(after.steps, before.steps);
  EXPECT_EQ(after.magnifier, before.magnifier) << "it was tapped while the bucket was at work";
  EXPECT_EQ(after.number, 2);
  EXPECT_EQ(player.TextOf("Btn_Paintbucket/Text"), "2");
  EXPECT_FALSE(player.Sees("Panel_Game/tip"));

  // The bucket and the cells must both have been saved, since the game starts anew.
  player.Restart();
  player.WaitForModel();
  EXPECT_EQ(player.State().bucket, 2);
  EXPECT_EQ(player.State().painted, after.painted);
}

TEST(PropsTest, BucketFillKeepsItsNumberWhenThePaletteChoosesAnother) {
  Player player;
  StartOpening(player);
  // Zooms by the wheel, because painting a first cell as Begin does would outlast the moment this
  // test needs.
  for (int notches = 0; notches < 10; ++notches) {
    player.Wheel(1);
    player.Frames();
  }
  // All this fits into the moment between the cells' appearing and the palette's first choice.
  player.WaitUntil("the bucket answers", [&] {
    // The button may not answer yet, so the tap is repeated with each check until the tip shows.
    TapQuickly(player, "Btn_Paintbucket");
    return player.Sees("Panel_Game/tip");
  });
  player.Frames(kFramesBetweenClicks);
  player.TapAt(player.Ui(kPaletteNumbers).at(1).rect.Center());
  player.TapAt(Middlemost(Unpainted(player, 2)).Centre());
  ASSERT_EQ(player.State().number, 2);
  // The game's first choice falls on 1 while the fill of 2 is still running. Number 2 is still on
  // the palette at the next line, which proves the overlap.
  player.WaitUntil("the palette has chosen", [&] { return player.State().number == 1; });
  ASSERT_EQ(Palette(player).at(1), "2") << "the fill is over already";

  player.Wait(kPropSeconds);
  // Number 2 is gone and 1 is still there, so the fill finished the number it began with and not
  // the newly chosen one.
  EXPECT_EQ(Palette(player).at(0), "1");
  EXPECT_EQ(Palette(player).at(1), "3");
}

TEST(PropsTest, BombThatIsTriedDuringAFillWaitsAndChangesNoChoice) {
  Player player;
  Begin(player);
  const Vec2 ofNumber3 = Middlemost(Unpainted(player, 3)).Centre();
  player.Tap("Btn_Paintbucket");
  player.TapAt(Middlemost(Unpainted(player, 1)).Centre());
  // The count already includes the whole fill, for it must be the same once the fill is over.
  // Cells of a bomb would raise it.
  const int painted = player.State().painted;
  TapQuickly(player, "Btn_Boom");
  player.TapAt(ofNumber3);
  EXPECT_EQ(player.State().number, 1);

  player.Wait(kPropSeconds);
  EXPECT_EQ(player.State().painted, painted);
  EXPECT_EQ(Palette(player).at(0), "2");
  EXPECT_TRUE(player.Sees("tip_boom"));
}

TEST(PropsTest, BombPaintsEveryNumberAroundTheTapForOneBombAndNoSteps) {
  Player player;
  Begin(player);
  const GameState before = player.State();
  const Vec2 centre = Middlemost(Unpainted(player, 2)).Centre();
  std::vector<Cell> spared = Unpainted(player);
  // The bomb reaches 5 cells each way without the four corners, so at most 11 x 11 - 4 = 117.
  // Dividing by the pitch and rounding gives whole cells: (5, 4) is painted and (5, 5) is spared.
  std::erase_if(spared, [&, pitch = CellPitch(player)](const Cell& cell) {
    const Vec2 away = glm::round(glm::abs(cell.Centre() - centre) / pitch);
    return away.x <= 5 && away.y <= 5 && away != Vec2(5);
  });

  player.Tap("Btn_Boom");
  player.TapAt(centre);
  player.Wait(kPropSeconds);
  EXPECT_EQ(IdsOf(Unpainted(player)), IdsOf(spared));
  EXPECT_EQ(player.State().number, before.number);
  EXPECT_EQ(player.State().steps, before.steps);
  EXPECT_EQ(player.TextOf("Btn_Boom/Text (1)"), "2");

  player.Paint(1);
  EXPECT_EQ(player.State().steps, before.steps - 1) << "painting is by hand again";
}

TEST(PropsTest, TurningToAnotherPropDisarmsTheFirstAndSpendsNothingOfIt) {
  Player player;
  Begin(player);
  player.Tap("Btn_Boom");
  player.Tap("Btn_Paintbucket");
  EXPECT_FALSE(player.Sees("tip_boom"));
  player.Tap("Btn_Boom");
  EXPECT_FALSE(player.Sees("Panel_Game/tip"));
  player.Tap("Btn_Magnifier");
  EXPECT_FALSE(player.Sees("tip_boom"));
  player.Paint(1);

  // Nor does an armed prop outlast its model.
  player.Tap("Btn_Paintbucket");
  player.Open(kModel);
  player.Paint(1);

  const GameState state = player.State();
  // Begin and the two later calls of Paint give 3 cells, and only the magnifier, which works at
  // the tap, has been spent.
  EXPECT_EQ(std::tuple(state.painted, state.bucket, state.magnifier, state.bomb), std::tuple(3, 3, 2, 3));
  std::string reported;
  for (const AnalyticsEvent& event : player.Events("prop_consume")) reported += event.params["product_type"];
  // One letter for each of the five taps in their order, so the event goes out when a prop is
  // picked up, even if it is never used.
  EXPECT_EQ(reported, "gbgmb");
}

TEST(PropsTest, MagnifierFliesToTheLoneliestCellAndIsSpentAlsoWithNothingToFind) {
  Player player;
  StartOpening(player);
  player.WaitUntil("the magnifier answers", [&] {
    TapQuickly(player, "Btn_Magnifier");
    return player.State().magnifier == 2;
  });
  // Without a chosen number there is nothing to look for, and the magnifier is spent all the same.
  ASSERT_EQ(player.State().number, 0);
  const float farPitch = CellPitch(player);

  player.Wait(kPropSeconds);
  player.Tap("Btn_Magnifier");
  player.Wait(kPropSeconds);
  const float pitch = CellPitch(player);
  const std::vector<Cell> candidates = Unpainted(player, 1);
  const auto neighbours = [&](const Cell& cell) {
    return std::ranges::count_if(candidates, [&](const Cell& other) {
      // Only cells that share an edge are one pitch away. At a pitch of 100 a diagonal one is 141
      // away and does not count.
      return std::abs(glm::distance(cell.Centre(), other.Centre()) - pitch) < 1;
    });
  };
  const Cell found = Middlemost(candidates);
  EXPECT_LT(glm::distance(found.Centre(), kScreenMiddle), 1);
  // Several cells may be equally lonely, so the numbers of neighbours are compared and not the
  // cells.
  EXPECT_EQ(neighbours(found), neighbours(std::ranges::min(candidates, {}, neighbours)));
  EXPECT_GT(pitch, 2 * farPitch);
  EXPECT_EQ(player.TextOf("Btn_Magnifier/Text (1)"), "1");
}

class FinishingPropTest : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, FinishingPropTest, testing::Values("Btn_Paintbucket", "Btn_Boom"),
                         [](const auto& info) { return info.param; });

TEST_P(FinishingPropTest, FinishesTheModelOnceAndLeavesEveryCellToTheReplay) {
  Player player({}, {{"currency", {{"PaintbucketCount", 50}, {"BoomCount", 50}}}});
  Begin(player);
  const GameState before = player.State();
  const std::vector<int> allIds = IdsOf(player.Cells());
  int used = 0;
  // Each round arms one prop and sets it off with one tap, so used is also the number of props
  // spent.
  for (; player.State().painted < before.total; ++used) {
    player.Tap(GetParam());
    player.Paint(1);
    player.Wait(0.3);
  }
  player.Until("Panel_Settlement");
  player.Quit();

  // The order of painting is free, but an id that is missing or stored twice breaks the match.
  EXPECT_THAT(player.Record("GameDatestrawberry")["userPoints"]["0"].get<std::vector<int>>(),
              testing::WhenSorted(testing::ContainerEq(allIds)));
  EXPECT_EQ(player.Record("userdate")["completcount"], 1);
  EXPECT_EQ(player.Record("timeforgame")["stepnumber"], before.steps);
  const nlohmann::json stock = player.Record("currency");
  EXPECT_EQ(stock["PaintbucketCount"].get<int>() + stock["BoomCount"].get<int>(), 100 - used);
}

TEST(PropsTest, EmptyStockAsksBeforeTheVideoUntilThePlayerTicksThatOff) {
  Player player(kNoVideos, kNoStock);
  player.Open(kModel);
  EXPECT_EQ(player.TextOf("Btn_Boom/Text (1)"), "AD");

  const struct {
    std::string button, popup, amount, watch;
  } props[] = {{"Btn_Paintbucket", "Popup_bucket", "X2", "Watch_bucket"},
               {"Btn_Magnifier", "Popup_light", "X5", "Watch_light"},
               {"Btn_Boom", "Popup_boom", "X3", "Watch_boom"}};
  for (const auto& prop : props) {
    SCOPED_TRACE(prop.button);
    // The two closed popups' ticks are on, and must not overrule this one.
    player.Tap(prop.button);
    player.Tap(prop.popup + "/trigger");
    player.Tap("Pop_close");

    // The tick alone settles nothing: after closing, the same button must open the popup once
    // more.
    player.Tap(prop.button);
    EXPECT_EQ(player.TextOf(prop.popup + "/content_ima/Text"), prop.amount);
    player.Tap(prop.popup + "/trigger");
    player.Tap(prop.watch);
    player.Tap("Panel_Game/Popup_noad/noad_ok");
  }

  player.Tap("Btn_Boom");
  player.Tap("Pop_close");
  // This time no popup comes between, and the tap leads straight to the window about the missing
  // video.
  player.Tap("Btn_Magnifier");
  EXPECT_FALSE(player.Sees("Popup_light"));
  player.Tap("Panel_Game/Popup_noad/noad_close");

  player.Paint(1);
  const GameState state = player.State();
  EXPECT_EQ(std::tuple(state.painted, state.bucket, state.magnifier, state.bomb), std::tuple(1, 0, 0, 0));
}

// The bubble of whichever prop is on offer.
constexpr char kOffer[] = "Panel_Game/animation";

TEST(PropsTest, OfferFloatsInAtHalfTheModelAndAfterEveryLongWhile) {
  Player player(kNoVideos);
  player.Open(kModel);
  // Exactly half is not enough. With 301 cells this paints 150, and the one after the wait brings
  // the offer.
  player.Paint(player.State().total / 2);
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kOffer));

  player.Paint(1);
  player.Until(kOffer);
  player.Wait(0.5);
  player.Tap(kOffer);
  EXPECT_FALSE(player.Sees("Popup_noad")) << "a tap this early was meant for a cell";
  player.Wait(0.5);
  player.Tap(kOffer);
  player.Tap("Panel_Game/Popup_noad/noad_ok");

  // Nothing at 98 seconds and a new offer at 102, so the pause is about 100. Left alone, that
  // offer is gone 10 seconds later.
  player.Wait(98);
  EXPECT_FALSE(player.Sees(kOffer));
  player.Wait(4);
  EXPECT_THAT(player.TextOf("Panel_Game/animation/Text"), testing::AnyOf("+4", "+10", "+6"));
  player.Wait(10);
  EXPECT_FALSE(player.Sees(kOffer));
}

TEST(PropsTest, ArmedPropThatAnOfferRefillsIsNotSpentUnseen) {
  Player player;
  player.Open(kModel);
  player.Paint(player.State().total / 2 + 1);
  player.Until(kOffer);
  // A magnifier cannot be armed, so the model is opened again until chance offers one of the other
  // two.
  while (player.Sees("Light_ani")) {
    player.Open(kModel);
    player.Until(kOffer);
  }
  player.Wait(1);
  // Arms the very prop on offer, so that the refill meets it armed.
  player.Tap(player.Sees("Boom_ani") ? "Btn_Boom" : "Btn_Paintbucket");
  player.Tap(kOffer);
  // Both stocks start at 3, so more than 6 means that the video has been paid out.
  player.WaitUntil("the video has paid", [&] { return player.State().bucket + player.State().bomb > 6; });
  ASSERT_FALSE(player.Sees("Panel_Game/tip") || player.Sees("tip_boom"));

  const int painted = player.State().painted;
  player.Wait(1);
  // With the prop still armed this tap would paint a whole number or a blast; one cell shows that
  // it was by hand.
  player.Paint(1);
  EXPECT_EQ(player.State().painted, painted + 1);
}

TEST(PropsTest, MagnifierNudgesAPlayerWhoHasNotPaintedForAWhile) {
  constexpr char kRipple[] = "Btn_Magnifier/GameObject";
  Player player;
  player.Open(kModel);
  player.Wait(10);
  // Painting starts the wait anew, so the 10 seconds before it do not count.
  player.Paint(1);
  for (int round = 0; round < 2; ++round) {
    // Counted from the painting, the checks fall at 19, 20.5 and 23 seconds, then at 39, 40.5 and
    // 43: the ripple returns after about 20 seconds and is short.
    player.Wait(round == 0 ? 19 : 16);
    EXPECT_FALSE(player.Sees(kRipple));
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees(kRipple));
    player.Wait(2.5);
    EXPECT_FALSE(player.Sees(kRipple));
  }
}

TEST(PropsTest, GuideLeadsToTheBucketUntilItIsConfirmed) {
  Player player({}, {{"userdate", {{"PropGuide", false}, {"Gametimes", 1}}}});
  player.Open(kModel);
  EXPECT_TRUE(player.Sees("Btn_Paintbucket/hand"));
  // The guide's mask lies over the other buttons, so the tap is refused with its name.
  EXPECT_THAT(player.Refusal("tap Btn_Boom"), testing::HasSubstr("Mask"));

  player.Tap("Btn_Paintbucket");
  EXPECT_FALSE(player.Sees("Btn_Paintbucket/hand"));
  player.Tap("Btn_Guide_ok");
  player.Paint(1);
  EXPECT_EQ(player.State().bucket, 2);

  player.Restart();
  player.WaitForModel();
  player.Tap("Btn_Paintbucket");
  EXPECT_FALSE(player.Sees("Guide_Animation_Panle"));
}

}  // namespace
