#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/pieces.h"
#include "windows/widgets/custom_scroll_rect.h"

namespace templates {

using namespace engine;

namespace {

constexpr Vec2 kCardSize{484, 570};
constexpr float kGap = 36;

// The square that the picture stands in.
Node Well(std::string name, Color color) { return Rounded(std::move(name), color, 32).Fill(16, 102, 16, 16); }

// The menu gives both the model's thumbnail: a pale one, which the full colours climb as it is painted.
Node Thumbnail() {
  return Shown(HasSprite, Plain("modle", kWhite.WithAlpha(0.5f)))
      .Anchor(kMiddle)
      .At(0, 43)
      .Add(Filling(Fill::Vertical, Plain("modle", kWhite)).Anchor(kMiddle));
}

Node Footer(std::string name) { return Group(std::move(name), {kCardSize.x, 102}).Anchor(kBottom).At(0, 53); }

Node Progress() {
  return Footer("pro").Add(ProgressBar("pro", {270, 22}, {-70, 0}),
                           Figure("Text", "0%", kCaption.Right(), {130, 60}).At(143, 0));
}

Node FinishedMark() {
  const auto hasNoProgress = [](const SceneObject& self) { return !self.Parent()->Child("pro").IsActive(); };
  return Shown(hasNoProgress, Footer("finished"))
      .Add(Icon("star", 64).At(-174, 2), Words("Text", "Finished", kCaption.In(kGreen).Left(), {330, 60}).At(38, 0));
}

// Both the count and the pill behind it, which the menu switches apart, go here.
constexpr Vec2 kCountPlace{-128, 228};

}  // namespace

Node ModelCard() {
  return BareButton("item_map", kCardSize)
      .Tag("UI_modle")
      .Add(CardFace(44), Well("bg", kMist),
           SwitchedOff(Well("ok", kCream)).Add(Pill("ok_bg", kWhite, {170, 50}).At(kCountPlace.x, kCountPlace.y - 43)),
           Thumbnail(),
           Group("blocknum", {170, 50})
               .At(kCountPlace.x, kCountPlace.y)
               .Add(Glyph("cube", 32, kSoftInk).At(-54, 0), Figure("Text", "0", kSmall, {100, 46}).At(20, 0)),
           Progress(), FinishedMark());
}

Node GalleryPage() {
  // The menu makes the content one card wide, so the two columns are centred on it.
  Node cards = Group("Content").Anchor(kTop).Pivot(kTop).With<GridLayout>([](GridLayout& grid) {
    grid.cellSize = kCardSize;
    grid.spacing = Vec2(kGap);
    grid.padding = {0, kGap * 0.6f};
    grid.columns = 2;
    grid.alignment = kTop;
  });
  // The menu's height for a page suits only one shape of screen; the viewport reaches the tabs on all.
  const float height = RootCanvas::Size().y - kMenuHeaderHeight - kMenuTabsHeight;
  Node viewport = Viewport(cards).Anchors(kTopLeft, kTopRight).Pivot(kTop).Size(0, height).At(0, 0);
  return Scrolling(Axis::Vertical, Group("Scroll View").With<CustomScrollRect>().Add(viewport));
}

}  // namespace templates
