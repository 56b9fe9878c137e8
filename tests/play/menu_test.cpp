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
    models.push_back(Split(picture.path, '/').rbegin()[2]);
  }
  return models;
}

// Every screen has room for the first four cards of a list.
Names FirstFour(Names models) {
  models.resize(4);
  return models;
}

void Swipe(Player& player, float fromX, float toX) {
  player.Drag({fromX, 1000}, {toX, 1000});
  player.Wait(kGlideSeconds);
}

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
  player.TapAt(player.Ui("Menubanner/Item").rbegin()[1].rect.Center());
  player.Wait(kGlideSeconds);
  ExpectPage(player, before["models"]);

  const std::string model = before["models"][0];
  player.Tap("Panel_Menu/" + model);
  player.WaitForModel();
  EXPECT_EQ(player.State().model, model);
}

INSTANTIATE_TEST_SUITE_P(, Categories, Values("1080x1920", "1080x2400"), [](const auto& info) { return info.param; });

TEST(Gallery, OpensWithOtherModelsEachDayAndThenStartsOver) {
  const json days = Catalogue()["days"];
  Player player;
  for (const size_t day : {size_t{0}, size_t{1}, days.size() + 2}) {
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
  player.MoveClock(kDaySeconds);
  player.ReachMenu();
  EXPECT_EQ(FirstFour(Cards(player)), FirstFour(days[1]));
}

TEST(MyWorks, OpensOnItsFirstRowAlsoWhenItCanScroll) {
  json progress = {{"bus", 0.5}};
  for (const char* model : {"crab", "whale", "panda", "rocket", "castle", "sofa", "puppy"}) progress[model] = 1;
  Player player({}, {{"userdate", {{"pros", progress}}}});
  player.ReachMenu();

  player.Tap("Panel_Menu/My Works");
  player.Wait(kGlideSeconds);

  EXPECT_TRUE(player.Sees("Panel_Menu/bus/modle"));
}

TEST(MyWorks, ListsWhatWasBegunTheFurthestFirstAndTheFinishedLast) {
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
