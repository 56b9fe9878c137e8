/*
 * Builds the node trees of two placeholder ads, a full-screen player and a banner. Both roots come
 * from OwnInterface, which gives them a raycaster and a canvas with its own sorting order, and the
 * contents are put together from theme pieces. The code here only lays out named nodes: it sets no
 * fill amounts and no seconds.
 */
#include "templates/ads/house_ads.h"

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "templates/theme/controls.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "windows/widgets/ui_gray.h"

namespace templates {

using namespace engine;

namespace {

// The player sorts one above the banner, 1,000,001 against 1,000,000, so it covers a banner that
// is up at the same time.
constexpr int kBannerOrder = 1'000'000, kPlayerOrder = kBannerOrder + 1;

Node OwnInterface(std::string name, int order) {
  return Group(std::move(name)).With<Raycaster>().With<RootCanvas>([order](RootCanvas& canvas) {
    canvas.hasOwnSorting = true;
    canvas.sortingOrder = order;
  });
}

Node PlaceholderBadge() {
  return Pill("badge", kGold, {480, 88}).Add(Words("Text", "Placeholder ad", Type{42}, {420, 72}));
}

// A grey heart that takes on its colours as the ad plays.
Node Picture() {
  constexpr Vec2 kHeart{520, 460};
  Node heart = Art("heart", "heart", kHeart).With<Hueplay::UI::UIGray>();
  // The coloured heart has the size of the grey one and is its child, so the two stay aligned
  // while they bob.
  heart.Add(Filling(Fill::Vertical, Art("painted", "heart", kHeart)));
  return BareButton("picture", {840, 840})
      .With<Clip>()
      .Add(Art("backdrop", "backdrop_dawn", {}).Fill(), Rays(900).At(0, 90), Bobbing(12, 0, heart).At(0, 100),
           Sparkle(84, kWhite, 0).At(-320, 310), Sparkle(64, kGold, 0.4f).At(310, -60),
           Sparkle(48, kPink, 0.7f).At(-290, -70), Art("logo", "logo", {630, 180}).At(0, -280), Corners(36));
}

Node Countdown() {
  constexpr Vec2 kRing{168, 168};
  return Group("countdown", kRing)
      .Add(Art("track", "ring", kRing, kLilac), Filling(Fill::Radial, Art("ring", "ring", kRing, kPink)),
           Figure("seconds", "", kDisplay, {120, 110}));
}

Node RewardAdvice() {
  return Pill("reward", kCream, {840, 128})
      .Add(Icon("gift", 96).Anchor(kMiddleLeft).At(84, 2),
           Words("Text", "Stay to the end for your reward!", Type{40}.Wrapped(), {650, 112}).At(50, 0));
}

}  // namespace

Node HousePlayerScreen() {
  constexpr Color kNight = Color::Hex(0x2b1147);
  // Offsets count from the card's middle. The picture reaches from 660 down to -180, and the
  // reward pill ends at -654, within the card's lower edge at -700.
  const Node card =
      Card("card", {920, 1400}, 64)
          .At(0, -50)
          .Add(Picture().At(0, 240), Words("Text", "A video would play here.", kBody, {820, 70}).At(0, -240),
               Countdown().At(0, -390), RewardAdvice().At(0, -590));
  return OwnInterface("HousePlayer", kPlayerOrder)
      .Add(Touchable(Plain("backdrop", kNight)), Art("glow", "shadow", Vec2(1900), kViolet.WithAlpha(0.7f)),
           Settling(card), PlaceholderBadge().Anchor(kTop).At(0, -110), CornerButton("close", "close", kTopRight));
}

Node HouseBanner() {
  Node picture = BareButton("picture", {1000, 130});
  // The logo ends at -77.5 and the badge starts at 0, so they do not overlap, and both stay within
  // the 1000 units of width.
  picture.Add(Art("logo", "logo", {385, 110}).At(-270, 0), PlaceholderBadge().At(240, 0));
  return OwnInterface("HouseBanner", kBannerOrder).Add(Tray("card", 140).Add(picture));
}

}  // namespace templates
