/*
 * Drives a pager of five lists and its tab bar with drags, taps and wheel turns, then measures
 * where things stand on the screen. The fixture fills the tables, shows both trees side by side
 * and lets them settle; each test then acts, runs the clock until the movement is over and
 * compares pages, dots and tabs. Pager and bar also react to calls through GameRespons, which some
 * tests use in place of a finger.
 */
#include "common/game_respons.h"
#include "data/language/localization_mgr.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/screen_space.h"
#include "host/text/pango_text.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"
#include "windows/widgets/center_on_turn_page.h"
#include "windows/widgets/custom_scroll_rect.h"
#include "windows/widgets/top_banner_layout.h"

using namespace engine;

namespace {

constexpr int kPages = 5;
constexpr float kPageWidth = 1000;
constexpr Rect kBar{{0, 1100}, {600, 1200}};

// Each page is itself a scroller, 3000 tall in a view of 1000, so a drag can be meant for the list
// or for the pager around it.
Node Pager() {
  std::vector<Node> pages;
  Node dots("dots");
  for (int page = 0; page < kPages; ++page) {
    const Rect rect{{page * kPageWidth, 0}, {(page + 1) * kPageWidth, 1000}};
    pages.push_back(Scroller<CustomScrollRect>("page", rect, {kPageWidth, 3000}));
    dots.Add(Box("dot", {}));
  }
  return Scroller<CustomScrollRect>("pager", {{0, 0}, {kPageWidth, 1000}}, {kPages * kPageWidth, 1000}, pages)
      .Add(dots)
      .With<CenterOnTurnPage>([](CenterOnTurnPage& pager) {
        pager.leadsTabs = true;
        // The dots are gathered in the order in which they were added, so points[2] belongs to
        // page 2.
        for (Image* dot : pager.Object().Child("dots").GetAllBelow<Image>(Include::Inactive))
          pager.points.push_back(dot);
      });
}

// The one tab here is an inactive pattern for the real ones. It stays the first child of the
// content, which is why Tab() adds 1 to its number.
Node TabBar() {
  Node tab("tab", Node("button").With<Image>().With<Button>());
  tab.Anchor(kMiddleLeft).At(100, 0).With<Label>().With<SizeFitter>().Inactive();
  return Area("bar", kBar).Add(Node("content", tab).Pivot(kMiddleLeft)).With<TopBannerLayout>([](TopBannerLayout& bar) {
    bar.scrollview = bar.Object();
    bar.scrollviewContent = bar.Object().Child("content");
    bar.Item = bar.Object().Require<Label>("content/tab");
  });
}

// A bar of tabs over a pager of lists, as in the gallery.
class PagerTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override { platform.text = &text; }

  void SetUp() override {
    EngineTest::SetUp();
    // One type for each page, in place before the interface is shown, so that the bar finds them
    // when it makes its tabs.
    for (const char* name : {"All models", "Animals", "Food and drink", "Vehicles", "Buildings"}) {
      ExcelDataMgr::Instance().Config().sortinfo.push_back({.type = name});
      LocalizationMgr::AddLanguage("c_english", name, name);
    }
    root = ShowInterface(Pager(), TabBar());
    pager = root->Require<CenterOnTurnPage>("pager");
    RunSeconds(0.5f);
  }

  void Swipe(Vec2 travel) {
    Drag({500, 500}, Vec2(500) + travel);
    RunSeconds(1);
  }

  // The content moves left as the pages advance: with its left edge at -2000 the result is 2. A
  // fraction means that a turn is not finished.
  float ShownPage() const { return -ScreenRect(root->Child("pager/content")).min.x / kPageWidth; }
  // 1 is the top of the list, and the value falls as the list scrolls down.
  float ListPosition() const { return root->Require<ScrollView>("pager/content/page").NormalizedPosition().y; }
  SceneObject& Tab(int number) const { return root->Child("bar/content").ChildAt(number + 1); }

  host::PangoText text;
  Ref<SceneObject> root;
  Ref<CenterOnTurnPage> pager;
};

// The pages follow from one another: 300 to the right on page 0 has nowhere to go, 40 to the left
// is too short to leave page 1, and the second -300 on page 4 stays there.
TEST_F(PagerTest, ASwipeTurnsOnePageWithItsDotAndTabAndNoneAtTheEnds) {
  for (const auto& [travel, page] :
       {std::pair{300, 0}, {-300, 1}, {-40, 1}, {-300, 2}, {-300, 3}, {-300, 4}, {-300, 4}, {300, 3}}) {
    Swipe({travel, 0});
    EXPECT_NEAR(ShownPage(), page, 1e-4f);
    for (int each = 0; each < kPages; ++each) {
      EXPECT_EQ(pager->points[each]->color.a, each == page ? 1 : 0.5f);
      EXPECT_EQ(Tab(each).LocalScale().x, each == page ? 1.2f : 1);
    }
  }
}

// The pager's own SetPoint takes a step against the sign of its argument and returns the page: +1
// stays at 0, -1 leads to 1. The calls through GameRespons name a page, and neither 5 nor -1
// exists, so page 1 remains.
TEST_F(PagerTest, StepsAndJumpsStayWithinThePages) {
  EXPECT_EQ(pager->SetPoint(1), 0);
  EXPECT_EQ(pager->SetPoint(-1), 1);
  GameRespons::SetPoint(kPages);
  GameRespons::SetPoint(-1);
  GameRespons::OnBannerClick(kPages);
  RunSeconds(1);
  EXPECT_NEAR(ShownPage(), 1, 1e-4f);
}

TEST_F(PagerTest, TheListKeepsUprightDragsTheWheelAndAllWhileHandingOverIsForbidden) {
  Input::FeedHover({500, 500});
  Input::FeedWheel(-1);
  RunSeconds(1);
  const float afterWheel = ListPosition();
  EXPECT_LT(afterWheel, 1);
  // A drag that is as upright as it is sideways goes to the list.
  Swipe({-200, 200});
  EXPECT_LT(ListPosition(), afterWheel);
  // From here the list may not hand a drag to the pager, so even a level swipe leaves page 0
  // exactly in place.
  GameRespons::SetDirection(false);
  Swipe({-300, 0});
  EXPECT_EQ(ShownPage(), 0);
}

TEST_F(PagerTest, TabsStandInARowAndATappedOneIsCentredAndTurnsThePager) {
  EXPECT_NEAR(ScreenRect(Tab(2)).min.x - ScreenRect(Tab(1)).max.x, 10, 0.01f);
  EXPECT_EQ(ScreenRect(root->Child("bar/content")).min.x, kBar.min.x);

  // With the button's listeners gone, the tap must still centre the tab and turn the page.
  Tab(2).GetBelow<Button>()->onClick.Clear();
  TapAt(ScreenRect(Tab(2)).min + 5.0f);
  RunSeconds(1);
  EXPECT_NEAR(ShownPage(), 2, 1e-4f);
  EXPECT_THAT(ScreenRect(Tab(2)).Center(), IsNear(kBar.Center()));

  // This call moves only the bar. The last tab cannot reach the middle, because the content stops
  // when its right edge meets the bar's, and the pager stays on page 2.
  GameRespons::OnBannerClick(4);
  RunSeconds(1);
  EXPECT_NEAR(ScreenRect(root->Child("bar/content")).max.x, kBar.max.x, 0.01f);
  EXPECT_NEAR(ShownPage(), 2, 1e-4f);
}

}  // namespace
