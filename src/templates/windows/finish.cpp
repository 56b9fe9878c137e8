#include "templates/theme/controls.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

Node Praise() {
  return Group("praise", {800, 140})
      .Anchor(kTop)
      .At(0, -290)
      .Add(CardFace(56), Words("Text", "Masterpiece!", kDisplay.In(kBerry), {560, 120}),
           Icon("star", 150).At(-380, 14).Rotation({0, 0, 16}), Icon("star", 150).At(380, 14).Rotation({0, 0, -16}),
           Sparkle(56, kWhite, 0).At(-470, -60), Sparkle(48, kWhite, 0.5f).At(476, 84));
}

// It darkens only the ground behind the buttons and takes no touches: the model stays bright, and the player who
// does not want to see the scene can still go on.
Node SoftGuideMask() {
  return SwitchedOff(Art("Mask", "fade", {0, 700}, kDusk.WithAlpha(0.22f)))
      .Anchors(kBottomLeft, kBottomRight)
      .At(0, 350)
      .Rotation({0, 0, 180});
}

}  // namespace

Node FinishWindow() {
  return Settling(Window("Panel_GameFinish"))
      .Add(Praise(), SoftGuideMask(), WideButton("btn_next", "Continue").Anchor(kBottom).At(0, 150),
           WideButton("btn_GOTO SCENES", "Go to scene", kBerry, "home")
               .Anchor(kBottom)
               .At(0, 320)
               .Add(GuideHand().At(260, -10)));
}

}  // namespace templates
