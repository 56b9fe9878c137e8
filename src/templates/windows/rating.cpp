/*
 * Builds the rating window: a card with a heart, a request, a row of five stars, and buttons to
 * rate, put off or close. Stars() makes the row and RatingWindow() sets it into the card.
 */
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

// The window reads a star's number from its name, and lights its first child.
Node Stars() {
  constexpr int kCount = 5;
  constexpr float kSide = 132, kPitch = 148;
  Node stars = Group("startlist", {kCount * kPitch, kSide});
  for (int i = 0; i < kCount; ++i) {
    // The names run from "0" to "4". The integer division makes star 2 the middle one, so the
    // centres run from -2 * 148 = -296 to 296.
    stars.Add(Pressable(Art(std::to_string(i), "star_empty", Vec2(kSide)))
                  .At((i - kCount / 2) * kPitch, 0)
                  .Add(Icon("star", kSide)));
  }
  return stars;
}

}  // namespace

Node RatingWindow() {
  return Window("Panel_Star")
      .Add(DialogCard("bg", 1100, "Rate Orvella", "close")
               .Add(Rays(380).At(0, 235), Art("heart", "heart", {286, 253}).At(0, 235),
                    Explanation("Please give us some encouragement, thank you!").At(0, 20), Stars().At(0, -140),
                    WideButton("reward_btn", "Rate").At(0, -325), TextButton("cancle_btn", "Later").At(0, -465)));
}

}  // namespace templates
