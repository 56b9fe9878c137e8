#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/pieces.h"
#include "templates/windows/props.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

constexpr float kPaletteHeight = 236;
constexpr float kPropRowHeight = 334;
constexpr float kTipHeight = 490;

// Sets the white controls off from the white cells that pass under them.
Node TopVeil() { return Art("veil", "fade", {0, 400}, kLavender).Anchors(kTopLeft, kTopRight).Pivot(kTop); }

Node Progress() {
  return Card("Process", {600, 68}, 34)
      .Anchor(kTop)
      .At(-4, -238)
      .Add(ProgressBar("Image", {400, 24}, {-74, 0}), Figure("Text", "0%", kCaption, {136, 56}).At(212, 0));
}

// Five colours fill the screen exactly, so nothing else tells that there are more. It is a hint and not a button: the
// colours beyond fade out under it, and a swipe brings them in.
Node MoreColorsHint() {
  constexpr float kFadeWidth = 80, kFromEdge = 22;
  const auto hasMore = [](const SceneObject& self) {
    const auto liesBeyond = [&](const SceneObject& button) {
      return button.IsActive() && button.Position().x > self.Position().x;
    };
    return std::ranges::any_of(self.Parent()->Child("Viewport/Content").Children(), liesBeyond);
  };
  Node fade = Art("fade", "fade", {kPaletteHeight, kFadeWidth}).Rotation({0, 0, -90}).At(kFromEdge - kFadeWidth / 2, 0);
  return Shown(hasMore, Group("more"))
      .Anchor(kTopRight)
      .At(-kFromEdge, -kPaletteHeight / 2)
      .Add(fade, Glyph("right", 30, kSoftInk.WithAlpha(0.6f)));
}

Node Palette() {
  // The window moves the palette down by this much, once, and slides the buttons in steps of this pitch.
  constexpr float kDropAtSetUp = 100, kPitch = 215;

  Node buttons = Group("Content").Anchor(kTopLeft).Pivot(kTopLeft).At(0, -28).With<GridLayout>([](GridLayout& grid) {
    grid.cellSize = Vec2(kPaletteButtonSide);
    grid.spacing.x = kPitch - kPaletteButtonSide;
    grid.rows = 1;
  });
  return Scrolling(Axis::Horizontal, Tray("Scroll View", kPaletteHeight))
      .At(0, kDropAtSetUp)
      .Add(Viewport(buttons).Fill(20, 0, 0, 0), MoreColorsHint());
}

Node PropTip(std::string name, TextKey key) { return Tip(std::move(name), key).Anchor(kBottom).At(0, kTipHeight); }

// The window lets the mask's canvas sort by itself while the guide runs, which puts it over all else.
Node BucketGuideMask() {
  return GuideMask()
      .With<Canvas>([](Canvas& canvas) { canvas.sortingOrder = 1; })
      .With<Raycaster>()
      .Add(Shown(WithGraphic(), Words("Text", "Try the paint bucket!", kTitle.In(kWhite), {960, 100}))
               .Anchor(kBottom)
               .At(0, kTipHeight + 20));
}

Node BucketGuide() {
  return Popup("Guide_Animation_Panle")
      .Add(Card("card", {kDialogWidth, 1040})
               .Add(Words("title", "Paint bucket", kTitle, {760, 100}).At(0, 428),
                    Art("picture", "guide_bucket", {760, 480}).At(0, 110),
                    Explanation("Fills every cell of one number at once.").At(0, -225),
                    WideButton("Btn_Guide_ok", "Got it").At(0, -390)));
}

}  // namespace

Node GameWindow() {
  return Window("Panel_Game")
      .Add(Group("FullSceEffect").Fill().Add(Plain("Image", kWhite.WithAlpha(0.5f)).Inactive()), TopVeil(),
           CornerButton("Btn_Return", "back", kTopLeft), CornerButton("Btn_Remove", "recentre", kTopRight),
           CornerButton("Btn_RePlay", "replay", kTopRight).Inactive(), Progress(), Palette(), PropOffers(),
           PropTip("tip", "Tap a highlighted cell to fill them all").Inactive(),
           PropTip("tip_boom", "Tap a cell to drop the bomb").Inactive(), PropButtons(kPropRowHeight),
           BucketGuideMask(), BucketGuide(), PropPopups(), NoVideoPopup("noad_ok", "noad_close"));
}

}  // namespace templates
