// The screen's shape, at both ends of those that the screen setting takes.

#include "play/harness/player.h"

namespace {

using namespace engine;

// The tallest and the squarest shape that the screen setting takes. The tallest comes first: there the menu's cards
// show whole, so that those of the squarest can be measured against them.
constexpr const char* kBoundingScreens[] = {"screen=1080x2520", "screen=1080x1620"};

TEST(ScreenTest, AtTheBoundingShapesTheMenusCardsShowWholeAndTheGuideClosesOnAModelThatCanBePainted) {
  std::map<std::string, Vec2> wholeCards;
  const auto expectWhole = [&](Player& player, const std::string& card) {
    const Vec2 shown = player.Element(card).rect.Size();
    const Vec2 whole = wholeCards.try_emplace(card, shown).first->second;
    EXPECT_NEAR(shown.x, whole.x, 0.5f) << card;
    EXPECT_NEAR(shown.y, whole.y, 0.5f) << card;
  };

  for (const char* screen : kBoundingScreens) {
    SCOPED_TRACE(screen);
    Player player({screen});
    player.ReachMenu();
    for (const char* card : {"Panel_Menu/crab", "Panel_Menu/cupcake"}) expectWhole(player, card);
    player.Tap("Panel_Menu/Bottom/Scenes");
    player.Wait(1);
    expectWhole(player, "Scroll_Scenes/Dream Town");
    player.Tap("Panel_Menu/Bottom/Gallery");

    player.Tap("Panel_Menu/crab");
    player.WaitForModel();
    ASSERT_TRUE(player.ShowsWindow("Panel_Guide"));
    player.Tap("Panel_Guide/btn_next");
    player.CloseTutorial();
    EXPECT_FALSE(player.ShowsWindow("Panel_Guide"));
    player.Paint(10);
    EXPECT_EQ(player.State().painted, 10);
  }
}

}  // namespace
