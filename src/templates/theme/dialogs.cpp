/*
 * Assembles the shared popups from cards, buttons and pictures. A popup is an inactive dimming
 * layer with its parts laid out around the middle, and it settles into place when a window
 * activates it. Components that need a button or an image find it by its path below their object,
 * so the names "card", "box" and "glyph" are part of the wiring.
 */
#include "templates/theme/dialogs.h"

#include "engine/ui/button.h"
#include "templates/theme/controls.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "windows/widgets/popu_noad.h"
#include "windows/widgets/triggerfor_popu.h"

namespace templates {

using namespace engine;

namespace {

Node DontAskAgain() {
  return BareButton("trigger", {620, kTouchSize})
      .Add(Group("box", Vec2(60)).At(-220, 0).Add(Rounded("face", kLilac, 18), Glyph("check", 46, kViolet)),
           Words("Text", "Don't ask again", kCaption.In(kSoftInk).Left(), {470, 70}).At(70, 0))
      .With<TriggerforPopu>([](TriggerforPopu& tick) {
        // "glyph" is the name that Glyph gives to its node. The button sits on the tick's own
        // object, put there by BareButton.
        tick.gou = &tick.Object().Require<Image>("box/glyph");
        tick.btn_trigger = &tick.Object().Require<Button>();
      });
}

// The amount is a sibling of its badge, not a child, so that its path stays "content_ima/Text".
// The order of adding puts the rays behind the picture and the badge behind the amount.
Node Reward(const VideoOffer& offer) {
  Node reward = Group("content_ima", Vec2(300)).Add(Rays(430), Icon(offer.picture, 280));
  if (offer.hasAmount) {
    reward.Add(Pill("badge", kBerry, {190, 84}).At(240, -70),
               Figure("Text", "X1", kHeading.In(kWhite), {160, 76}).At(240, -70));
  }
  return reward;
}

}  // namespace

Node DialogCard(std::string name, float height, TextKey title, std::string closeButton) {
  return Card(std::move(name), {kDialogWidth, height})
      .Add(Words("title", title, kTitle, {600, 100}).Anchor(kTop).At(0, -92), CloseButton(std::move(closeButton)));
}

Node Explanation(TextKey key) { return Words("Text", key, kBody, {kDialogWidth - 120, 140}); }

Node Popup(std::string name) { return Settling(Touchable(Plain(std::move(name), kDusk))).Inactive(); }

Node VideoOfferPopup(std::string name, const VideoOffer& offer) {
  // Without the tick the card ends closer below the button, and its top stays where the others have theirs.
  constexpr float kHeight = 1020, kTickRoom = 100;
  // With the tick the card is 1020 high and centred, so its top is at 510. Without it the card is
  // 920 high and raised by 50, which gives 460 + 50 = 510 again, while the bottom moves from -510
  // to -410.
  const float shortening = offer.hasTick ? 0 : kTickRoom;
  Node popup = Popup(std::move(name))
                   .Add(DialogCard("card", kHeight - shortening, offer.title, offer.closeButton).At(0, shortening / 2),
                        Reward(offer).At(0, 160), Explanation(offer.explanation).At(0, -105),
                        VideoButton(offer.watchButton).At(0, -280));
  // The tick at -422 needs the room of the taller card.
  if (offer.hasTick) popup.Add(DontAskAgain().At(0, -422));
  return popup;
}

Node NoVideoCard(std::string okButton, std::string closeButton) {
  return DialogCard("card", 880, "No video right now", std::move(closeButton))
      .Add(Pill("halo", kMist, Vec2(360)).At(0, 95), Icon("no_video", 270).At(0, 102),
           Explanation("Please try again in a little while.").At(0, -160),
           WideButton(std::move(okButton), "OK").At(0, -310));
}

Node NoVideoPopup(std::string okButton, std::string closeButton) {
  // The names are copied into the card, not moved, because the lambda captures them afterwards to
  // build the paths.
  return Popup("Popup_noad").Add(NoVideoCard(okButton, closeButton)).With<Popu_Noad>([=](Popu_Noad& popup) {
    popup.ok = &popup.Object().Require<Button>("card/" + okButton);
    popup.close = &popup.Object().Require<Button>("card/" + closeButton);
  });
}

}  // namespace templates
