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
constexpr float kFooterHeight = 102, kFooterMiddle = 53;

// The square that the picture stands in.
Node Well(std::string name, Color color) { return Rounded(std::move(name), color, 32).Fill(16, kFooterHeight, 16, 16); }

// The menu gives both the model's thumbnail: a pale one, which the full colours climb as it is painted.
Node Thumbnail() {
  return Shown(HasSprite, Plain("modle", kWhite.WithAlpha(0.6f)))
      .Anchor(kMiddle)
      .At(0, 43)
      .Add(Filling(Fill::Vertical, Plain("modle", kWhite)).Anchor(kMiddle));
}

Node Footer(std::string name) {
  return Group(std::move(name), {kCardSize.x, kFooterHeight}).Anchor(kBottom).At(0, kFooterMiddle);
}

Node Progress() {
  return Footer("pro").Add(ProgressBar("pro", {146, 20}, {22, 0}),
                           Figure("Text", "0%", kCaption.Right(), {110, 60}).At(160, 0));
}

Node FinishedMark() {
  const auto hasNoProgress = [](const SceneObject& self) { return !self.Parent()->Child("pro").IsActive(); };
  return Shown(hasNoProgress, Footer("finished"))
      .Add(Icon("star", 60).At(190, 2), Words("Text", "Finished", kCaption.In(kGreen).Right(), {210, 60}).At(46, 0));
}

// The number of cells and the pill behind it lie in one place, but the menu wants them under different parents.
constexpr Vec2 kCountSize{156, 54};
constexpr float kCountX = -146;

Node CountPill() { return Pill("ok_bg", kMist, kCountSize).Anchor(kBottom).At(kCountX, kFooterMiddle - kFooterHeight); }

Node Count() {
  return Group("blocknum", kCountSize)
      .Anchor(kBottom)
      .At(kCountX, kFooterMiddle)
      .Add(Glyph("cube", 32, kSoftInk).At(-48, 0), Figure("Text", "0", kSmall, {90, 46}).At(19, 0));
}

}  // namespace

Node ModelCard() {
  return BareButton("item_map", kCardSize)
      .Tag("UI_modle")
      .Add(CardFace(44), Well("bg", kMist), SwitchedOff(Well("ok", kCream)).Add(CountPill()), Thumbnail(), Count(),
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
  // The first page serves the gallery and the player's works in turn, and each should open on its first row.
  const auto rewind = [](CustomScrollRect& list) { list.rewindsNewLists = true; };
  return Scrolling(Axis::Vertical, Group("Scroll View").With<CustomScrollRect>(rewind).Add(viewport));
}

}  // namespace templates
