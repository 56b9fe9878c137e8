/*
 * Answers where objects lie on the screen by asking for their Placement and reading a rectangle or
 * point from it. An object that cannot be placed is treated as a default Placement.
 */
#include "engine/ui/screen_space.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace engine {

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  // A placement that cannot turn the point back yields (0, 0), the object's pivot.
  return Place(object).value_or(Placement{}).ToLocal(screenPoint).value_or(Vec2(0));
}

Rect ScreenRect(const SceneObject& object) { return Place(object).value_or(Placement{}).ScreenRect(); }

std::optional<Rect> VisibleRect(const SceneObject& object) {
  if (!object.IsActiveInScene()) return std::nullopt;
  return Place(object).value_or(Placement{}).VisibleRect();
}

std::vector<VisibleObject> VisibleObjects() {
  std::vector<VisibleObject> visible;
  for (const auto& [object, placement] : PlaceAll(PlacedFor::Touching)) {
    if (const std::optional<Rect> rect = placement.VisibleRect()) visible.push_back({object, *rect});
  }
  return visible;
}

}  // namespace engine
