#include "engine/ui/canvas.h"
#include "templates/theme/controls.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

// The cards keep to the bottom of the screen, under the finished model.
Node RewardCard(std::string name, TextKey title) {
  return Card(std::move(name), {980, 560})
      .Anchor(kBottom)
      .At(0, 330)
      .Add(Words("title", title, kTitle, {680, 96}).At(0, 204));
}

Node Tile(std::string name, float width, Color color) {
  return Group(std::move(name), {width, 170}).Add(Rounded("well", color, 36));
}

Node FreeRaise() {
  return RewardCard("Get_Limt", "Well done!")
      .Add(Icon("star", 96).At(-400, 206).Rotation({0, 0, 14}), Icon("star", 96).At(400, 206).Rotation({0, 0, -14}),
           Tile("paintpen", 620, kMist)
               .At(0, 52)
               .Add(Icon("brush", 136).At(-210, 0),
                    Words("label", "Brush limit", kCaption.In(kSoftInk).Left(), {390, 54}).At(90, 44),
                    Figure("Text", "0", Type{68}.Left(), {200, 90})
                        .At(-5, -26)
                        .Add(Figure("Text", "+0", Type{56, kBerry}.Left(), {180, 80}).At(200, 0))),
           WideButton("get_ad", "Claim", kBerry).At(0, -150),
           Pill("limt", kGold, {150, 64})
               .At(270, -92)
               .Add(Glyph("plus", 30).At(-42, 0), Figure("Text", "0", kCaption, {86, 56}).At(20, 0)));
}

Node Bonus(std::string name, std::string icon, TextKey label) {
  return Tile(std::move(name), 440, kCream)
      .Add(Icon(std::move(icon), 120).At(-146, 0), Words("label", label, kSmall.Left(), {280, 50}).At(66, 44));
}

Node Countdown() {
  return Figure("time", "0", kHeading.In(kBerry), Vec2(68))
      .At(410, 204)
      .Add(Shown(WithGraphic(), Art("ring", "ring", Vec2(96), kPink)));
}

Node VideoRaise() {
  constexpr Type kAmount = kTitle.Left();
  return RewardCard("Watch_Limt", "Bonus reward")
      .Inactive()
      .Add(Countdown(),
           Bonus("Image (1)", "star", "Brush limit")
               .At(-232, 52)
               .Add(Glyph("plus", 40).At(-56, -26), Figure("Text", "0", kAmount, {230, 84}).At(86, -26)),
           Bonus("Image", "brush", "Brush strokes")
               .At(232, 52)
               .Add(Figure("Text", "X0", kAmount, {280, 84}).At(66, -26)),
           WideButton("reward_ad", "Watch video", kGreen, "video", 560).At(172, -150),
           TextButton("giveup", "No, thanks", 320).At(-292, -146));
}

// Flies from the card up into the brush-step bar.
Node Collected(std::string name, std::string picture, float fromX) {
  return Flock(std::move(name), std::move(picture), {fromX, 490 - RootCanvas::Size().y}).Anchor(kTop).At(0, -110);
}

}  // namespace

Node SettlementWindow() {
  return Window("Panel_Settlement")
      .Add(Group("Setitem").Fill().Add(FreeRaise(), VideoRaise(), Collected("Shangxian_anim", "star", -120),
                                       Collected("HuaBi_amin", "brush", 230)));
}

}  // namespace templates
