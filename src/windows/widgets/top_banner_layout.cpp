/*
 * Builds a row of tabs from the configured categories, highlights one and scrolls it into view.
 * Tabs are copied first and laid out some frames later, since their positions depend on their
 * fitted sizes. A tapped tab goes out through GameRespons::SetPoint; GameRespons::OnBannerClick
 * comes in and highlights a tab without sending SetPoint again, so the two cannot chase each
 * other.
 */
#include "windows/widgets/top_banner_layout.h"

#include <algorithm>

#include "common/game_respons.h"
#include "data/language/localization_mgr.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/size_fitter.h"
#include "framework/coroutine_controller.h"

using namespace engine;

namespace {

struct TabLook {
  float scale;
  Color color;
};

constexpr TabLook kCurrentTab{1.2f, Color::Grey(0.1792f)};
constexpr TabLook kOtherTab{1, Color::Grey(0.5394f)};

constexpr int kFramesUntilLayout = 2;
constexpr float kBarHeight = 100;
constexpr float kScrollSeconds = 0.2f;

void Dress(Label& tab, const TabLook& look) {
  tab.Object().SetLocalScale(Vec3(look.scale));
  tab.color = look.color;
}

}  // namespace

void TopBannerLayout::OnCreate() { GameRespons::OnBannerClick.Add(this, &TopBannerLayout::OnBannerClick); }

void TopBannerLayout::OnFirstFrame() {
  Lenght = scrollview->Rectangle().Size().x;
  std::vector<std::string> keys;
  for (const auto& category : ExcelDataMgr::Instance().Config().sortinfo) keys.push_back(category.type);
  SetContent(keys);
}

void TopBannerLayout::SetContent(const std::vector<std::string>& strings) {
  for (const std::string& key : strings) AddTab(key);
  // The bar may be destroyed before the delay is over, so the action holds a Ref and checks it
  // before use.
  Game::CoroutineController::Instance().DelayFrameDoAction(kFramesUntilLayout, [self = Ref(this)] {
    if (self) self->LayOutTabs();
  });
}

void TopBannerLayout::AddTab(const std::string& key) {
  SceneObject& tab = Item->Object().Copy(scrollviewContent);
  Label& label = tab.Require<Label>();
  label.SetText(LocalizationMgr::GetString(key).value_or(""));
  tab.Require<SizeFitter>().fitsWidth = true;
  tab.SetActive(true);

  // Taken before the push, so it is this tab's own place in `itmes`, and also the page its click
  // asks for.
  const int number = static_cast<int>(itmes.size());
  itmes.push_back(label);
  const Ref<Button> button = tab.GetBelow<Button>(Include::Inactive);
  button->onClickLasting.Add(this, [this, number] { OnClick(number, true); });
}

void TopBannerLayout::LayOutTabs() {
  if (itmes.empty()) return;
  float nextLeftEdge = 0;
  for (const Ref<Label>& label : itmes) {
    SceneObject& tab = label->Object();
    // The bar may have been hidden since the tab was made, and then nothing has sized it.
    tab.Require<SizeFitter>().Arrange();
    const Vec2 size = tab.Rectangle().Size();
    tab.ChildAt(0).Rectangle().SetSize(size);

    // Positions are the middles of the tabs, and the first keeps the one it was copied with. If
    // that is 50, with widths of 100 and 80 and a spacing of 10, the next left edge is 110 and the
    // second tab stands at 150.
    Vec3 position = tab.LocalPosition();
    if (label != itmes.front()) position.x = nextLeftEdge + size.x / 2;
    tab.SetLocalPosition(position);
    nextLeftEdge = position.x + size.x / 2 + spacing;
  }
  scrollviewContent->Rectangle().SetSize({nextLeftEdge, kBarHeight});
  CurrentItem = itmes.front();
  // Counts as a click, so finishing the layout also sends the pagers to the first page.
  OnClick(0, true);
}

void TopBannerLayout::OnClick(int count, bool isclick) {
  if (count < 0 || count >= std::ssize(itmes)) return;
  if (isclick) GameRespons::SetPoint(count);
  // The old tab is reset before the new one is dressed; the other way round, tapping the current
  // tab would remove its highlight.
  if (CurrentItem) Dress(*CurrentItem, kOtherTab);
  CurrentItem = itmes[count];
  Dress(*CurrentItem, kCurrentTab);
  ScrollTo(*CurrentItem);
}

// A tab away from both ends is centred; near an end the bar stops flush with that end.
void TopBannerLayout::ScrollTo(const Label& tab) {
  // With content 1000 wide and 400 of it showing, a tab at 100 gives 200, flush left; one at 450
  // stays 450, centred; one at 950 gives 800, flush right.
  const float width = scrollviewContent->Rectangle().Size().x;
  const float x = tab.Object().LocalPosition().x;
  const float centred = x < width / 2 ? std::max(x, Lenght / 2) : std::min(x, width - Lenght / 2);
  Tween::AnchoredPosition(*scrollviewContent, {-centred, 0}, kScrollSeconds).WithEase(Ease::InOutCirc);
}
