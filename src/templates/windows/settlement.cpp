/*
 * Builds the window that follows a finished level, with two cards in the same place at the bottom
 * of the screen. FreeRaise() is the one that is active at first, with a reward to claim;
 * VideoRaise() starts inactive and offers a larger choice of rewards for a video. Both start from
 * RewardCard() and share its rows. The two flocks of flying pictures come after the cards, as
 * siblings, so that they pass in front of them.
 */
#include "engine/ui/canvas.h"
#include "templates/theme/controls.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

// Measured from the middle of a card 464 high. The title, 96 high, reaches from 124 to 220 and a
// tile, 150 high, from -33 to 117, so they do not touch.
constexpr float kTitleY = 172, kTileY = 42, kButtonY = -132;

// The cards keep to the bottom of the screen, and are low, so as to hide little of a tall model.
Node RewardCard(std::string name, TextKey title) {
  return Card(std::move(name), {980, 464})
      .Anchor(kBottom)
      .At(0, 258)
      .Add(Words("title", title, kTitle, {680, 96}).At(0, kTitleY));
}

Node Tile(std::string name, float width, Color color) {
  return Group(std::move(name), {width, 150}).Add(Rounded("well", color, 36));
}

Node FreeRaise() {
  // The figure with "+0" is a child of the one with "0" and has the same name, so its path within
  // the tile is "Text/Text" and its 200 counts from the outer figure. The pill "limt" is added
  // after the button because it overlaps the button's upper edge.
  return RewardCard("Get_Limt", "Well done!")
      .Add(Sparkle(72, kGold, 0).At(-400, kTitleY - 10), Sparkle(72, kPink, 0.5f).At(400, kTitleY - 10),
           Tile("paintpen", 620, kMist)
               .At(0, kTileY)
               .Add(Icon("star", 116).At(-210, 0),
                    Words("label", "Brush limit", kCaption.In(kSoftInk).Left(), {390, 54}).At(90, 38),
                    Figure("Text", "0", Type{68}.Left(), {200, 90})
                        .At(-5, -24)
                        .Add(Figure("Text", "+0", Type{56, kBerry}.Left(), {180, 80}).At(200, 0))),
           WideButton("get_ad", "Claim", kBerry).At(0, kButtonY),
           Pill("limt", kGold, {130, 60})
               .At(290, kButtonY + 50)
               .Add(Glyph("plus", 28).At(-22, 0), Figure("Text", "0", kCaption.Left(), {60, 56}).At(25, 0)));
}

Node Bonus(std::string name, std::string icon, TextKey label) {
  // Two of these stand side by side at -232 and 232. At 440 wide they cover -452 to -12 and 12 to
  // 452, which leaves 24 between them and a margin in the card of 980.
  return Tile(std::move(name), 440, kCream)
      .Add(Icon(std::move(icon), 108).At(-146, 0), Words("label", label, kSmall.Left(), {280, 50}).At(66, 38));
}

Node Countdown() {
  return Figure("time", "0", kHeading.In(kBerry), Vec2(68))
      .At(410, kTitleY)
      .Add(Shown(WithGraphic(), Art("ring", "ring", Vec2(88), kPink)));
}

Node VideoRaise() {
  constexpr Type kAmount = kTitle.Left();
  return RewardCard("Watch_Limt", "Bonus reward")
      .Inactive()
      .Add(Countdown(),
           Bonus("Image (1)", "star", "Brush limit")
               .At(-232, kTileY)
               .Add(Glyph("plus", 40).At(-56, -24), Figure("Text", "0", kAmount, {230, 84}).At(86, -24)),
           Bonus("Image", "brush", "Brush strokes")
               .At(232, kTileY)
               .Add(Figure("Text", "X0", kAmount, {280, 84}).At(66, -24)),
           WideButton("reward_ad", "Watch video", kGreen, "video", 560).At(172, kButtonY),
           TextButton("giveup", "No, thanks", 320).At(-292, kButtonY + 4));
}

// Flies from the card up into the brush-step bar.
Node Collected(std::string name, std::string picture, float fromX) {
  // The start is measured from the flock's own place, 110 below the top. So 410 less the screen's
  // height comes to 410 - 110 = 300 above the bottom on a screen of any height, which is the row
  // of the tiles: 258 + 42. The height is read when the node is built.
  return Flock(std::move(name), std::move(picture), {fromX, 410 - RootCanvas::Size().y}).Anchor(kTop).At(0, -110);
}

}  // namespace

Node SettlementWindow() {
  return Window("Panel_Settlement")
      .Add(Group("Setitem").Fill().Add(FreeRaise(), VideoRaise(), Collected("Shangxian_anim", "star", -120),
                                       Collected("HuaBi_amin", "brush", 230)));
}

}  // namespace templates
