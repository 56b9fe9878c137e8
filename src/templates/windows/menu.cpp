#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/size_fitter.h"
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/pieces.h"
#include "templates/theme/tinted_label.h"
#include "templates/windows/windows.h"
#include "windows/widgets/center_on_turn_page.h"
#include "windows/widgets/custom_scroll_rect.h"
#include "windows/widgets/top_banner_layout.h"

namespace templates {

using namespace engine;

namespace {

constexpr float kBannerHeight = 120;
constexpr float kBrandHeight = kMenuHeaderHeight - kBannerHeight;

// A band across the screen, `top` below its upper edge.
Node Band(Node node, float top, float height) {
  return node.Anchors(kTopLeft, kTopRight).Pivot(kTop).Size(0, height).At(0, -top);
}

// The strip under the logo, which holds the categories or a line about the open tab.
Node InBanner(Node node) { return Band(std::move(node), kBrandHeight, kBannerHeight); }

Node TabHeading(std::string name, TextKey key) {
  return InBanner(Group(std::move(name))).Add(Words("Text", key, kCaption.In(kSoftInk), {1000, 90}));
}

// Its left half stays free for the brush-step bar.
Node Header() {
  return Band(Group("header"), 0, kMenuHeaderHeight)
      .Add(Band(Art("brand", "header", {}), 0, kBrandHeight).Add(Art("logo", "logo", {266, 76}).At(240, 0)),
           InBanner(Plain("strip", kWhite)), EdgeShadow(kBottom));
}

// The menu makes the strip one page too narrow, which the stretch over the pager makes up for.
Node CategoryPager() {
  Node strip = Group("Content").Anchors(kTopLeft, kTopRight).Pivot(kTopLeft).Add(GalleryPage());
  strip.With<GridLayout>([](GridLayout& grid) { grid.rows = 1; });
  Node pager = Group("parentScrollview").Fill(0, kMenuTabsHeight, 0, kMenuHeaderHeight).Add(Viewport(strip));
  return Scrolling(Axis::Horizontal, pager.With<CustomScrollRect>())
      .With<CenterOnTurnPage>([](CenterOnTurnPage& pages) { pages.leadsTabs = true; });
}

// The label that is copied for each category. Its first child is given the label's size.
Node CategoryTab() {
  const auto isCurrent = [](const SceneObject& self) { return self.Parent()->LocalScale().x > 1; };
  return Group("Item", {kTouchSize, kBannerHeight})
      .With<TintedLabel>([](TintedLabel& label) {
        label.style = {.size = 42, .weight = FontWeight::Bold};
        // The bar's grey for a tab at rest is too pale to read well; this turns it into the soft ink.
        label.color = Color::Grey(0.5394f);
        label.tint = (kSoftInk * (1 / label.color.r)).WithAlpha(1);
      })
      .Anchor(kMiddleLeft)
      .At(116, 0)
      .Inactive()
      .With<SizeFitter>([](SizeFitter& fitter) {
        fitter.fitsWidth = true;
        fitter.padding.x = 34;
      })
      .Add(BareButton("Button", Vec2(kTouchSize)), Shown(isCurrent, Pill("underline", kPink, {56, 8})).At(0, -38));
}

// The content hangs from the middle of the bar, so that moving it by minus a tab's position centres that tab.
Node CategoryBar() {
  Node tabs = Group("Content", {RootCanvas::kWidth, 100}).Pivot(kMiddleLeft).At(-RootCanvas::kWidth / 2, 0);
  return Scrolling(Axis::Horizontal, InBanner(Group("Menubanner")).Add(Viewport(tabs), CategoryTab()))
      .With<TopBannerLayout>([](TopBannerLayout& bar) {
        bar.Item = &bar.Object().Require<Label>("Item");
        bar.scrollview = &bar.Object().Child("Viewport");
        bar.scrollviewContent = &bar.Object().Child("Viewport/Content");
      });
}

Node NoWorksYet() {
  const auto listsNothing = [](const SceneObject& self) {
    const SceneObject& menu = *self.Parent();
    const SceneObject& list = menu.Child("parentScrollview/Viewport/Content/Scroll View/Viewport/Content");
    return menu.Require<Image>("bg/work").IsLive() && std::ranges::none_of(list.Children(), &SceneObject::IsActive);
  };
  return Shown(listsNothing, Group("no_works"))
      .Add(Pill("halo", kWhite, Vec2(440)).At(0, 60), Icon("brush", 280).At(0, 60),
           Explanation("Pick a model in the gallery and start painting!").At(0, -270));
}

// The menu sizes the content to 900 for each scene and 30 more, which is how far it scrolls: the stretch adds a screen.
Node ScenePager() {
  Node cards = Group("Content").Anchors(kMiddleLeft, kMiddleRight).Pivot(kMiddleLeft);
  cards.With<GridLayout>([](GridLayout& grid) {
    grid.cellSize = kSceneCardSize;
    grid.spacing.x = 910 - kSceneCardSize.x;
    grid.rows = 1;
    grid.alignment = kMiddle;
  });
  return Scrolling(Axis::Horizontal, Group("Scroll_Scenes").Add(Viewport(cards))).With<CenterOnTurnPage>();
}

// The arrows are named after the way that the cards slide, which is away from the side that they point to.
Node ScenesView() {
  constexpr float kMiddleOfList = (kMenuTabsHeight - kMenuHeaderHeight) / 2;
  return Group("Scenes").Fill().Add(Art("backdrop", "backdrop_dawn", {}).Fill(0, kMenuTabsHeight, 0, kMenuHeaderHeight),
                                    TabHeading("heading", "Fill each scene with the models you paint."),
                                    ScenePager().Fill(0, kMenuTabsHeight, 0, kMenuHeaderHeight),
                                    RoundButton("btn_Scenes_Right", "left").At(-450, kMiddleOfList + 135),
                                    RoundButton("btn_Scenes_Left", "right").At(450, kMiddleOfList + 135));
}

Node Tab(TextKey key, std::string icon) {
  return BareButton(std::string(key.text), {340, kMenuTabsHeight})
      .Add(Pill("Image", kLilac, {210, 112}).At(0, 28), Icon(std::move(icon), 92).At(0, 28),
           Words("Text", key, kCaption, {320, 56}).At(0, -60));
}

Node Tabs() {
  return Touchable(Plain("Bottom", kWhite))
      .Anchors(kBottomLeft, kBottomRight)
      .Pivot(kBottom)
      .Size(0, kMenuTabsHeight)
      .Add(EdgeShadow(kTop), Tab("Gallery", "tab_gallery").At(-350, 0), Tab("My Works", "tab_works"),
           Tab("Scenes", "tab_scenes").At(350, 0));
}

}  // namespace

Node MenuWindow() {
  return Window("Panel_Menu")
      .Add(Art("bg", "backdrop_lilac", {})
               .Fill(0, kMenuTabsHeight, 0, kMenuHeaderHeight)
               .Add(Art("work", "backdrop_peach", {}).Fill()),
           NoWorksYet(), CategoryPager(), Header(), CategoryBar(),
           Shown(WithGraphic("bg/work"), TabHeading("works_heading", "Everything you start or finish is kept here.")),
           ScenesView(), RoundButton("set", "settings").Anchor(kTopRight).At(-88, -93), Tabs());
}

}  // namespace templates
