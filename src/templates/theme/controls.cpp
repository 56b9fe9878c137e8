/*
 * Builds buttons, scroll views and guide parts from the plain pieces of the theme. Most buttons
 * share one make-up: a transparent area takes the touches, and the art added to it ignores them,
 * so the look can differ from the touch size. Names given to the children matter, as windows and
 * components find them by path.
 */
#include "templates/theme/controls.h"

#include "engine/ui/button.h"
#include "engine/ui/clip.h"
#include "engine/ui/scroll_view.h"
#include "templates/theme/pieces.h"

namespace templates {

using namespace engine;

Node Pressable(Node image) { return Touchable(std::move(image)).With<Button>(); }

Node BareButton(std::string name, Vec2 size) {
  // TouchArea fills its parent, so the anchor and the size must follow it to give the button its
  // own measures.
  return Pressable(TouchArea(std::move(name))).Anchor(kMiddle).Size(size.x, size.y);
}

Node RoundFace(std::string name, float diameter) {
  // The picture holds the shadow too, so it is drawn larger than the disc: a diameter of 108 needs
  // a picture of 135.
  constexpr float kWithShadow = 1.25f;
  return Art(std::move(name), "round_card", Vec2(diameter * kWithShadow));
}

Node RoundButton(std::string name, std::string symbol) {
  return BareButton(std::move(name), Vec2(kTouchSize)).Add(RoundFace("face", 108), Glyph(std::move(symbol), 58));
}

Node CornerButton(std::string name, std::string symbol, Vec2 corner) {
  // Any corner other than the top left is placed as if it were on the right.
  return RoundButton(std::move(name), std::move(symbol)).Anchor(corner).At(corner == kTopLeft ? 92 : -92, -110);
}

Node CloseButton(std::string name) {
  return BareButton(std::move(name), Vec2(kTouchSize))
      .Anchor(kTopRight)
      .At(-72, -72)
      .Add(Pill("face", kMist, Vec2(80)), Glyph("close", 42, kSoftInk));
}

// With the width of 620 and a glyph, the text gets 620 - 96 - 96 = 428 and moves 32 to the right,
// clear of the glyph. Without one it gets 524 and stays centred. Face and lip are 126 high and sit
// 5 above and 5 below the middle, which fills the height of 136.
Node WideButton(std::string name, TextKey key, Color color, std::string symbol, float width) {
  constexpr float kHeight = 136, kLip = 10, kPadding = 48, kGlyphSide = 64;
  const Vec2 faceSize{width, kHeight - kLip};
  const float glyphRoom = symbol.empty() ? 0 : kGlyphSide;

  Node face = Pill("face", color, faceSize).At(0, kLip / 2);
  if (!symbol.empty()) face.Add(Glyph(symbol, kGlyphSide, kWhite).Anchor(kMiddleLeft).At(kPadding + kGlyphSide / 2, 0));
  face.Add(Words("Text", key, kHeading.In(kWhite), {width - 2 * kPadding - 1.5f * glyphRoom, 96}).At(glyphRoom / 2, 0));
  return BareButton(std::move(name), {width, kHeight})
      .Add(Pill("lip", Lerp(color, kDusk.WithAlpha(1), 0.35f), faceSize).At(0, -kLip / 2), face);
}

Node VideoButton(std::string name) { return WideButton(std::move(name), "Watch video", kGreen, "video"); }

Node TextButton(std::string name, TextKey key, float width) {
  return BareButton(std::move(name), {width, kTouchSize}).Add(Words("Text", key, Type{42, kSoftInk}, {width - 20, 80}));
}

Node Scrolling(Axis axis, Node view) {
  return view.With<ScrollView>([axis](ScrollView& scroll) {
    scroll.viewport = &scroll.Object().Child("Viewport");
    scroll.content = &scroll.Object().Child("Viewport/Content");
    scroll.scrollsHorizontally = axis == Axis::Horizontal;
    scroll.scrollsVertically = axis == Axis::Vertical;
  });
}

// The content is renamed because Scrolling looks it up as "Viewport/Content".
Node Viewport(Node content) { return TouchArea("Viewport").With<Clip>().Add(content.Named("Content")); }

// The tilt turns about the pivot, so the fingertip stays on the spot that the hand is placed at.
Node GuideHand() { return Icon("hand", 140).Pivot({0.4f, 0.93f}).Rotation({0, 0, 25}).Inactive(); }

Node GuideMask() { return SwitchedOff(Touchable(Plain("Mask", kDusk))); }

Node Tip(std::string name, TextKey key) {
  return Pill(std::move(name), kInk.WithAlpha(0.92f), {820, 96})
      .Add(Words("Text", key, kCaption.In(kWhite), {760, 80}));
}

}  // namespace templates
