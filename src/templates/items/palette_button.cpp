#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/outlined_label.h"
#include "templates/theme/pieces.h"

namespace templates {

using namespace engine;

namespace {

// The window makes it black on all but the darkest colours, and a deep blue or red would swallow that.
Node Number() {
  return Group("Text", {130, 110}).With<OutlinedLabel>([](OutlinedLabel& label) {
    label.style = {.size = 76, .weight = FontWeight::Bold, .outlineWidth = 5};
  });
}

}  // namespace

Node PaletteButton() {
  constexpr Vec2 kRing{196};
  return Pressable(Art("ColorBtton", "swatch", Vec2(kPaletteButtonSide)))
      .Tag("UI_Color")
      .Anchor(kTopLeft)
      .Scale(0.7f)
      .Add(Number().At(0, 3), SwitchedOff(Art("BG", "ring", kRing, kInk)),
           Filling(Fill::Radial, Art("process", "ring", kRing, kMint)));
}

}  // namespace templates
