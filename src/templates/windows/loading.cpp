#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

constexpr const char* kCubes[] = {"cubes/pink", "cubes/gold", "cubes/mint", "cubes/sky", "cubes/violet"};

// Cubes that hop one after the other.
Node Hoppers() {
  Node row = Group("hoppers");
  for (int i = 0; i < std::ssize(kCubes); ++i) {
    const auto hop = [i](SceneObject& cube, float t) {
      cube.Rectangle().SetAnchoredPosition({(i - 2) * 92.0f, 44 * std::max(0.0f, Wave(t - i * 0.11f))});
    };
    row.Add(Forever(1.1f, hop, Icon(kCubes[i], 72)));
  }
  return row;
}

// A cube adrift at a share of the screen's width and height.
Node Drifter(int colour, Vec2 place, float side, float degrees) {
  const Node cube = Art("cube", kCubes[colour], Vec2(side), kWhite.WithAlpha(0.55f)).Rotation({0, 0, degrees});
  return Bobbing(14, place.x + place.y, cube).Anchor(place);
}

}  // namespace

// It has no words, because it is first shown before the language table is read.
Node LoadingWindow() {
  return Window("Panel_Loading")
      .Add(Touchable(Art("backdrop", "backdrop_dawn", {})).Fill(), Drifter(0, {0.14f, 0.88f}, 130, 14),
           Drifter(3, {0.83f, 0.92f}, 96, -18), Drifter(1, {0.91f, 0.7f}, 120, 22), Drifter(2, {0.07f, 0.58f}, 84, -10),
           Drifter(4, {0.15f, 0.12f}, 140, -20), Drifter(0, {0.88f, 0.07f}, 110, 12),
           Art("glow", "shadow", Vec2(900), kWhite.WithAlpha(0.7f)).At(0, 250),
           Bobbing(16, 0, Art("heart", "heart", {520, 460})).At(0, 270), Sparkle(84, kWhite, 0).At(-320, 490),
           Sparkle(64, kGold, 0.4f).At(300, 110), Sparkle(48, kPink, 0.7f).At(-250, 100),
           Art("logo", "logo", {840, 240}).At(0, -150), Hoppers().Anchor({0.5f, 0.22f}));
}

}  // namespace templates
