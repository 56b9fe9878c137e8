#pragma once

// The templates that windows fill their lists with.

#include "engine/scene/node.h"

namespace templates {

// The menu's lists lie between its header and its tabs.
inline constexpr float kMenuHeaderHeight = 306;
inline constexpr float kMenuTabsHeight = 200;

inline constexpr engine::Vec2 kSceneCardSize{840, 1111};
inline constexpr engine::Vec2 kSceneryItemSize{186, 200};
inline constexpr float kPaletteButtonSide = 172;

// A model in the gallery, and a scrolling page of them.
engine::Node ModelCard();
engine::Node GalleryPage();

// A scene in the menu, and the card that ends their list.
engine::Node SceneCard();
engine::Node ComingSoonCard();

// A colour of the palette.
engine::Node PaletteButton();

// A model that waits for its place in a scene.
engine::Node SceneryItem();
// Whether such an item shows a model that is finished and not locked.
bool IsReadyToPlace(const engine::SceneObject& item);

}  // namespace templates
