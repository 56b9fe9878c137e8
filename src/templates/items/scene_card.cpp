/*
 * Builds the two cards of the scene list, one for a scene and one that ends the list. Both have
 * the same size and take their frame and title from PictureFrame and Name, so these sit at the
 * same place on either card.
 */
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"

namespace templates {

using namespace engine;

namespace {

// The frame is 780 high with its middle 420 below the card's top, which leaves 30 above it, as on
// both sides.
Node PictureFrame(std::string name) { return Group(std::move(name), Vec2(780)).Anchor(kTop).At(0, -420); }

Node Name(TextKey key) { return Words("Text", key, kTitle, {740, 100}).At(0, -340); }

}  // namespace

Node SceneCard() {
  return BareButton("Item_Scenes", kSceneCardSize)
      .Tag("UI_Scene")
      .Add(CardFace(56).Named("di"),
           PictureFrame("item_Scene_bg").Add(Shown(HasSprite, Plain("Image", kWhite)), Corners(36)), Name("Scenes"),
           Group("ProgressItem", {740, 80})
               .At(0, -455)
               .Add(Glyph("cube", 52, kViolet).At(-330, 0), ProgressBar("Image", {520, 30}, {-25, 0}),
                    Figure("Text", "0/0", Type{42}.Right(), {115, 70}).At(305, 0)));
}

Node ComingSoonCard() {
  return Card("Item_Scenes_Coming", kSceneCardSize)
      .Add(PictureFrame("picture").Add(Rounded("well", kMist, 36), Rays(740), Bobbing(12, 0, Icon("gift", 384))),
           Name("Coming soon"), Explanation("More scenes are on the way.").At(0, -455));
}

}  // namespace templates
