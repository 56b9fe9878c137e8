/*
 * Builds the list item of a model that can be placed in a scene, and tells whether an item is
 * ready. The readiness is read back from the item's own pictures, so no separate flag has to be
 * kept in step.
 */
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/pieces.h"
#include "windows/widgets/ui_gray.h"

namespace templates {

using namespace engine;

bool IsReadyToPlace(const SceneObject& item) {
  // The paths must match the node names below. A fill of 0.99 is not ready yet.
  return item.Require<Image>("grey/colour").fillAmount >= 1 && !item.Require<Image>("lock").IsLive();
}

// The window takes the children by their order: the pictures first, then the lock.
Node SceneryItem() {
  // The badge asks about its parent, so it must remain a direct child of the item.
  const auto isReady = [](const SceneObject& self) { return IsReadyToPlace(*self.Parent()); };
  Node pictures = Shown(HasSprite, Plain("grey", kWhite.WithAlpha(0.7f)))
                      .Anchor(kMiddle)
                      .Scale(0.8f)
                      .With<Hueplay::UI::UIGray>()
                      .Add(Filling(Fill::Vertical, Plain("colour", kWhite)).Anchor(kMiddle));
  return Pressable(Rounded("Item_Creat_Scenery_Game", kMist, 32))
      .Anchor(kMiddle)
      .Size(kSceneryItemSize.x, kSceneryItemSize.y)
      .Tag("UI_Scene_Model")
      .Add(pictures, Art("lock", "padlock", Vec2(80)).At(52, -58),
           Shown(isReady, Pill("ready", kGreen, Vec2(56))).At(58, -64).Add(Glyph("plus", 36, kWhite)));
}

}  // namespace templates
