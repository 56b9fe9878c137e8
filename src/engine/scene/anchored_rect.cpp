/*
 * Works out an interface object's rectangle on demand from its anchors, pivot and extra size,
 * going up through the parents as far as sizes depend on them.
 */
#include "engine/scene/anchored_rect.h"

#include "engine/scene/scene_object.h"

namespace engine {

Vec2 AnchoredRect::AnchoredPosition() const { return object_->position_; }

void AnchoredRect::SetAnchoredPosition(Vec2 position) {
  object_->position_ = Vec3(position, object_->position_.z);
  object_->TellPlacementChanged();
}

Vec2 AnchoredRect::Size() const {
  // With a parent 200 wide, anchors at 0.25 and 0.75 and 20 extra, the width is 20 + 200 * 0.5 =
  // 120. Equal anchors spare the walk up.
  return anchorMin == anchorMax ? extraSize : extraSize + ParentRect().Size() * (anchorMax - anchorMin);
}

void AnchoredRect::SetSize(Vec2 size) { extraSize = size - ParentRect().Size() * (anchorMax - anchorMin); }

void AnchoredRect::SetOffsets(Vec2 min, Vec2 max) {
  extraSize = max - min;
  // The span between the anchors cancels out, as AnchorPoint takes the same share of it. Offsets
  // 10 and -10 with a middle pivot give extra size -20 and position 0.
  SetAnchoredPosition(min + extraSize * pivot);
}

void AnchoredRect::Fill() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({0, 0}, {0, 0});
}

Rect AnchoredRect::Local() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 AnchoredRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect AnchoredRect::ParentRect() const {
  const SceneObject* parent = object_->Parent();
  return parent && parent->FindRectangle() ? parent->FindRectangle()->Local() : Rect{};
}

}  // namespace engine
