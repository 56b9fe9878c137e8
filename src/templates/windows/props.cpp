#include "templates/windows/props.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "windows/game/prop_rows.h"

namespace templates {

using namespace engine;
using namespace prop_motion;

namespace {

struct PropLook {
  const PropRow& names;
  const char* picture;
  TextKey title;
  TextKey explanation;
};

constexpr PropLook kBucket{RowOf(Prop::Bucket), "bucket", "Paint bucket", "Fills every cell of one number at once."};
constexpr PropLook kMagnifier{RowOf(Prop::Magnifier), "magnifier", "Magnifier", "Finds a cell that you have missed."};
constexpr PropLook kBomb{RowOf(Prop::Bomb), "bomb", "Paint bomb", "Paints a whole area in one burst."};

constexpr float kButtonDiameter = 144;
constexpr float kButtonPitch = 210;

void Rest(SceneObject& button, float) { Tilt(button.Child("icon"), 0); }

// The won prop swells above the button, hangs there for a moment and drops into it.
void Gain(SceneObject& button, float t) {
  SceneObject& prize = button.Child("fly");
  const float growth = Clamp01(t / 0.2f), fall = Clamp01((t - 0.6f) / 0.4f);
  prize.SetActive(true);
  prize.Rectangle().SetAnchoredPosition({0, 520 * (1 - fall * fall)});
  prize.SetLocalScale(Vec3(growth * Lerp(1.0f, 0.35f, fall)));
}

// The magnifier shakes inside spreading ripples.
void Nudge(SceneObject& button, float t) {
  constexpr int kRipples = 3;
  SceneObject& ripple = button.Child("GameObject");
  const float spread = glm::fract(t * kRipples);
  ripple.SetActive(true);
  ripple.SetLocalScale(Vec3(1 + 0.6f * spread));
  ripple.Require<Image>().color.a = 1 - spread;
  Tilt(button.Child("icon"), 16 * Wave(t * 2 * kRipples) * (1 - t));
}

// Tied to the animator, not switched by it: the window may stop the animator at any moment.
Node During(const char* state, Node node) {
  const auto isPlaying = [state](const SceneObject& self) {
    const Animator& animator = self.Parent()->Require<Animator>();
    return animator.IsLive() && animator.IsIn(state);
  };
  return Shown(isPlaying, node.Inactive());
}

Node PropButton(const PropLook& prop) {
  constexpr Vec2 kBadge{0, -68};
  return Pressable(RoundFace(std::string(prop.names.button), kButtonDiameter))
      .Anchor(kBottom)
      // The rim sets the button off from the white cells that pass under it.
      .Add(Art("rim", "ring", Vec2(kButtonDiameter + 6), kLavender),
           SwitchedOff(Touchable(Art("choiceed", "round_card", Vec2(kButtonDiameter * 1.4f), kGold))),
           Icon(prop.picture, 108).Named("icon").At(0, 6), Pill("badge", kBerry, {72, 48}).At(kBadge.x, kBadge.y),
           Figure(std::string(prop.names.stockLabel), "0", Type{32, kWhite}, {60, 44}).At(kBadge.x, kBadge.y),
           During(kGaining, Group("fly", Vec2(256)).Add(Rays(520), Icon(prop.picture, 256))))
      .With<Animator>([](Animator& animator) {
        animator.states = {{kResting, 0, Rest}, {kGaining, 1.3f, Gain}};
        animator.transitions = {{"", kGaining, kGain}, {kGaining, kResting}};
      });
}

// The window sets kNudge and kRest together, so the way back waits for the nudge to end.
Node Nudged(Node button) {
  return button.Add(During(kNudging, Art("GameObject", "ring", Vec2(kButtonDiameter), kPink)))
      .With<Animator>([](Animator& animator) {
        animator.states.push_back({kNudging, 2.1f, Nudge});
        animator.transitions.push_back({kResting, kNudging, kNudge});
        animator.transitions.push_back({kNudging, kResting, kRest, true});
      });
}

// `away` goes from 0 in its place to 1 beyond the edge of the screen.
void Slide(SceneObject& offer, float away, float lift) {
  offer.Child("animation").Rectangle().SetAnchoredPosition({300 * away * away, lift});
}

void SlideIn(SceneObject& offer, float t) { Slide(offer, 1 - t, 0); }
void Hover(SceneObject& offer, float t) { Slide(offer, 0, 10 * Wave(t)); }

// The window leaves some offers switched on; switched off, they come in afresh when it next shows them.
void SlideOut(SceneObject& offer, float t) {
  Slide(offer, t, 0);
  if (t >= 1) offer.SetActive(false);
}

// The label at that path from the offer, inside the holders that lie between it and the offer's "animation".
Node Amount(std::string_view path) {
  const std::vector<std::string> names = Split(path, '/');
  Node amount = Figure(names.back(), "+1", kCaption.In(kWhite), {76, 52}).At(26, 0);
  for (size_t holder = names.size() - 2; holder > 0; --holder) amount = Group(names[holder]).Add(amount);
  return amount;
}

Node Offer(const PropLook& prop) {
  constexpr float kDiameter = 180;
  Node bubble =
      Touchable(RoundFace("animation", kDiameter))
          .Add(Art("track", "ring", Vec2(kDiameter), kLilac),
               Filling(Fill::Radial, Art("line", "ring", Vec2(kDiameter), kGold)), Icon(prop.picture, 120).At(0, 6),
               Pill("badge", kGreen, {156, 58}).At(0, -88).Add(Glyph("video", 42, kWhite).At(-40, 0)),
               Amount(prop.names.offerLabel).At(0, -88));
  return Group(std::string(prop.names.offer), Vec2(kDiameter))
      .Anchor(kTopRight)
      .At(-126, -440)
      .Inactive()
      .Add(bubble)
      .With<Button>()
      .With<Animator>([](Animator& animator) {
        animator.states = {{"in", 0.45f, SlideIn}, {"hover", 2.2f, Hover, true}, {"out", 0.45f, SlideOut}};
        animator.transitions = {{"", "out", kLeave}, {"in", "hover"}};
      });
}

Node OfferPopup(const PropLook& prop) {
  return VideoOfferPopup(std::string(prop.names.popup), {prop.title, prop.explanation, prop.picture,
                                                         std::string(prop.names.watchButton), "Pop_close"});
}

}  // namespace

std::vector<Node> PropButtons(float height) {
  return {PropButton(kBucket).At(-kButtonPitch, height).Add(GuideHand().At(10, -30)),
          Nudged(PropButton(kMagnifier)).At(0, height), PropButton(kBomb).At(kButtonPitch, height)};
}

std::vector<Node> PropOffers() { return {Offer(kBucket), Offer(kMagnifier), Offer(kBomb)}; }

std::vector<Node> PropPopups() { return {OfferPopup(kBucket), OfferPopup(kMagnifier), OfferPopup(kBomb)}; }

}  // namespace templates
