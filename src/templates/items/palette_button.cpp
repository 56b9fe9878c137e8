#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/pieces.h"

namespace templates {

using namespace engine;

Node PaletteButton() {
  constexpr Vec2 kRing{196};
  return Pressable(Art("ColorBtton", "swatch", Vec2(kPaletteButtonSide)))
      .Tag("UI_Color")
      .Anchor(kTopLeft)
      .Scale(0.7f)
      .Add(Figure("Text", "0", Type{76, kBlack}, {130, 110}).At(0, 3), SwitchedOff(Art("BG", "ring", kRing, kInk)),
           Filling(Fill::Radial, Art("process", "ring", kRing, kMint)));
}

}  // namespace templates
