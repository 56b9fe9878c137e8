// The gallery, the player's works and the settings.

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "play/harness/player.h"

namespace {

using namespace engine;
using namespace testing;
using nlohmann::json;
using Names = std::vector<std::string>;

constexpr double kDaySeconds = 24 * 3600;
constexpr double kGlideSeconds = 1.5;

json Catalogue() { return json::parse(ReadFile(ORVELLA_CONTENT "/tables/catalogue.json").value()); }

// The models whose cards are on the screen, in reading order.
Names Cards(Player& player) {
  Names models;
  for (const UiElement& picture : player.Ui("Panel_Menu/modle/modle")) {
    // The card bears the model's name two levels above its picture, so a path that ends in
    // crab/modle/modle gives crab.
    models.push_back(Split(picture.path, '/').rbegin()[2]);
  }
  return models;
}

// Every screen has room for the first four cards of a list.
Names FirstFour(Names models) {
  // A shorter list is filled up with empty names, so a missing card still shows as a difference.
  models.resize(4);
  return models;
}

// From a larger x to a smaller one leads to the next page, the other way to the one before. The
// wait lets the page come to rest before it is measured.
void Swipe(Player& player, float fromX, float toX) {
  player.Drag({fromX, 1000}, {toX, 1000});
  player.Wait(kGlideSeconds);
}

// A pager caught between two pages would show both, or one cut off at the edge, hence one page of
// the full 1080 pixels. The assertion ends this function alone and the caller goes on.
void ExpectPage(Player& player, const json& models) {
  const std::vector<UiElement> pages = player.Ui("parentScrollview/Scroll View");
  ASSERT_THAT(pages, SizeIs(1)) << models;
  EXPECT_NEAR(pages[0].rect.Width(), 1080, 1) << models;
  EXPECT_EQ(FirstFour(Cards(player)), FirstFour(models));
}

class Categories : public TestWithParam<const char*> {};

TEST_P(Categories, EachIsASwipeOrATapAwayAndFillsTheScreen) {
  const json catalogue = Catalogue();
  const json& categories = catalogue["categories"];
  Player player({fmt::format("screen={}", GetParam())});
  player.ReachMenu();
  // Nothing lies before the first page, so this swipe must leave it in place; the one after the
  // loop tries the same at the last page.
  Swipe(player, 200, 900);
  ExpectPage(player, catalogue["days"][0]);

  for (const json& category : categories) {
    Swipe(player, 900, 500);
    ExpectPage(player, category["models"]);
    EXPECT_THAT(player.Ui("Menubanner/Item"), Contains(Field(&UiElement::text, category["name"].get<std::string>())));
  }
  Swipe(player, 900, 200);
  ExpectPage(player, categories.back()["models"]);

  const json& before = categories[categories.size() - 2];
  // The last category is in view, so the second tab from the end belongs to the one before it.
  player.TapAt(player.Ui("Menubanner/Item").rbegin()[1].rect.Center());
  player.Wait(kGlideSeconds);
  ExpectPage(player, before["models"]);

  const std::string model = before["models"][0];
  player.Tap("Panel_Menu/" + model);
  player.WaitForModel();
  EXPECT_EQ(player.State().model, model);
}

INSTANTIATE_TEST_SUITE_P(, Categories, Values("1080x1920", "1080x2400"), [](const auto& info) { return info.param; });

// The tab under the underline.
std::string LitTab(Player& player) {
  const Vec2 underline = player.Element("Menubanner/Item/underline").rect.Center();
  for (const UiElement& tab : player.Ui("Menubanner/Item")) {
    if (tab.rect.Contains(underline)) return tab.text;
  }
  return "";
}

void SwipeAcross(Player& player, std::string_view pager) {
  // Starts and ends 300 pixels from the pager's middle, so a pager centred at 540 is dragged from
  // 840 to 240.
  const Vec2 middle = player.Element(pager).rect.Center();
  player.Drag(middle + Vec2(300, 0), middle - Vec2(300, 0));
  player.Wait(kGlideSeconds);
}

TEST(CategoryTabs, TheLitOneIsThePageInViewAfterSwipesOfOtherPagers) {
  const json catalogue = Catalogue();
  const std::string all = catalogue["gallery"], animals = catalogue["categories"][0]["name"];
  Player player;
  player.ReachMenu();
  player.Tap("Panel_Menu/crab");
  player.Until("Panel_Guide");
  player.Wait(1);
  SwipeAcross(player, "Panel_Guide/Scroll View");
  player.CloseTutorial();
  player.ReachMenu();
  EXPECT_EQ(LitTab(player), all);
  player.Shot("after_the_guide");

  Swipe(player, 900, 500);
  ASSERT_EQ(LitTab(player), animals);
  player.Tap("Panel_Menu/Bottom/Scenes");
  // The gallery stands one page in and this pager is swiped twice, so a tab lit by the wrong pager
  // is unlikely to look right.
  SwipeAcross(player, "Scroll_Scenes");
  SwipeAcross(player, "Scroll_Scenes");
  player.Tap("Panel_Menu/Bottom/Gallery");
  player.Wait(kGlideSeconds);
  ExpectPage(player, catalogue["categories"][0]["models"]);
  EXPECT_EQ(LitTab(player), animals);
  player.Shot("after_the_scenes");
}

TEST(Gallery, OpensWithOtherModelsEachDayAndThenStartsOver) {
  const json days = Catalogue()["days"];
  Player player;
  // The third day lies beyond the end of the list: with 7 entries it is day 9, which shows entry 9
  // % 7 = 2.
  for (const size_t day : {size_t{0}, size_t{1}, days.size() + 2}) {
    // A restart instead of a new Player keeps the records, and with them the day of the first
    // start.
    if (day > 0) player.Restart();
    player.MoveClock(day * kDaySeconds);
    player.ReachMenu();
    EXPECT_EQ(FirstFour(Cards(player)), FirstFour(days[day % days.size()])) << "day " << day;
  }
}

TEST(Gallery, AFirstStartDateThatCannotBeReadCountsAsToday) {
  const json days = Catalogue()["days"];
  Player player({}, {{"timeforgame", {{"gameStartTime", "the day before yesterday"}}}});
  player.ReachMenu();
  EXPECT_EQ(FirstFour(Cards(player)), FirstFour(days[0]));

  player.Restart();
  // The second entry appears only if the first run replaced the unreadable date; read as today
  // once more, it would give the first.
  player.MoveClock(kDaySeconds);
  player.ReachMenu();
  EXPECT_EQ(FirstFour(Cards(player)), FirstFour(days[1]));
}

TEST(MyWorks, EveryWayInShowsTheFirstRowWhole) {
  // The bus is the only unfinished work, so its card heads the list whatever the order of the
  // rest.
  json progress = {{"bus", 0.5}};
  for (const char* model : {"crab", "whale", "panda", "rocket", "castle", "sofa", "puppy"}) progress[model] = 1;
  Player player({}, {{"userdate", {{"pros", progress}}}});
  player.ReachMenu();
  // A gallery card serves as the measure, since a first row that is partly hidden would come out
  // lower.
  const float cardHeight = player.Element("Panel_Menu/" + Cards(player)[0]).rect.Height();
  const auto expectFirstRow = [&](std::string_view way, std::initializer_list<const char*> tabs) {
    for (const char* tab : tabs) {
      player.Tap(fmt::format("Panel_Menu/{}", tab));
      player.Wait(kGlideSeconds);
    }
    const std::vector<UiElement> first = player.Ui("Panel_Menu/bus");
    ASSERT_THAT(first, SizeIs(1)) << way;
    EXPECT_NEAR(first[0].rect.Height(), cardHeight, 1) << way;
    player.Shot(way);
  };
  expectFirstRow("from_the_gallery", {"My Works"});
  expectFirstRow("again", {"My Works"});
  player.Drag({540, 900}, {540, 1300});
  expectFirstRow("after_a_scroll", {"My Works"});
  expectFirstRow("from_the_scenes", {"Scenes", "My Works"});
}

TEST(MyWorks, ListsWhatWasBegunTheFurthestFirstAndTheFinishedLast) {
  // A panda at 0 was not begun and stays out, the crab at 1 is finished and goes last. The single
  // cell of the strawberry puts it behind the bus at 0.25.
  const json progress = {{"crab", 1}, {"bus", 0.25}, {"whale", 0.75}, {"panda", 0}};
  Player player({}, {{"userdate", {{"pros", progress}}}});
  player.Open("strawberry");
  player.Paint(1);
  player.ReachMenu();

  // From another category, since the works borrow the first page.
  Swipe(player, 900, 200);
  player.Tap("Panel_Menu/My Works");
  player.Wait(kGlideSeconds);
  EXPECT_THAT(Cards(player), ElementsAre("whale", "bus", "strawberry", "crab"));
  EXPECT_EQ(player.TextOf("whale/pro/Text"), "75.0%");
  EXPECT_FALSE(player.Sees("crab/pro"));

  Swipe(player, 900, 200);
  EXPECT_THAT(Cards(player), ElementsAre("whale", "bus", "strawberry", "crab"));

  player.Tap("Panel_Menu/Gallery");
  player.Wait(kGlideSeconds);
  ExpectPage(player, Catalogue()["days"][0]);
}

TEST(Settings, EachSwitchIsKeptAndGoesOnFromThereAtTheNextStart) {
  Player player;
  // Quits at the end, so the preferences are read from what was kept and the next call needs a
  // Start first.
  const auto flip = [&](std::initializer_list<std::string> switches) {
    player.ReachMenu();
    player.Tap("Panel_Menu/set");
    player.Wait(0.5);
    for (const std::string& name : switches) player.Tap("Panel_Set/" + name);
    player.Tap("Panel_Set/close");
    player.Wait(0.5);
    EXPECT_FALSE(player.ShowsWindow("Panel_Set"));
    player.Quit();
  };
  // Only a stored 1 means off; a key with another value counts as on.
  const auto isOff = [&](const char* key) { return player.Prefs()[key] == PreferenceValue(1); };

  flip({"sound_btn"});
  EXPECT_TRUE(isOff("UI_SoundOff"));
  EXPECT_FALSE(isOff("UI_BGM"));

  player.Start();
  flip({"sound_btn", "music_btn"});
  EXPECT_FALSE(isOff("UI_SoundOff"));
  EXPECT_TRUE(isOff("UI_BGM"));
}

}  // namespace
