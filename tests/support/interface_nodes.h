#pragma once

// Pieces for building an interface in a test. Positions count from the parent's bottom left, so that on the default
// screen those of a root canvas's children are screen points.

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

template <class... Children>
engine::SceneObject& ShowInterface(Children&&... children) {
  using namespace engine;
  return Node("root", std::forward<Children>(children)...).With<RootCanvas>().With<Raycaster>().Instantiate();
}

inline engine::Node Area(std::string name, engine::Rect rect) {
  const engine::Vec2 center = rect.Center();
  return engine::Node(std::move(name)).Anchor(engine::kBottomLeft).At(center.x, center.y).Size(rect.Width(), rect.Height());
}

inline engine::Node Box(std::string name, engine::Rect rect, engine::Color color = engine::kWhite) {
  return Area(std::move(name), rect).With<engine::Image>([=](engine::Image& image) { image.color = color; });
}

inline engine::Node OwnSorting(engine::Node node, int order) {
  return node.With<engine::Raycaster>().With<engine::Canvas>([=](engine::Canvas& canvas) {
    canvas.hasOwnSorting = true;
    canvas.sortingOrder = order;
  });
}

// A clipping view of a child "content" that starts at its top left, and scrolls on the axis on which that is larger.
template <class View = engine::ScrollView, class... Children>
engine::Node Scroller(std::string name, engine::Rect rect, engine::Vec2 contentSize, Children&&... children) {
  using namespace engine;
  Node content("content", std::forward<Children>(children)...);
  content.Anchor(kTopLeft).Pivot(kTopLeft).Size(contentSize.x, contentSize.y);
  return Box(std::move(name), rect, kTransparent).Add(content).With<Clip>().template With<View>([=](View& view) {
    view.content = view.Object().Child("content");
    view.scrollsHorizontally = contentSize.x > rect.Width();
    view.scrollsVertically = !view.scrollsHorizontally;
  });
}
