/*
 * Keeps a collider registered with the group of its object's parent, leaving and joining again
 * when its box or placement changes, which makes the group's tree out of date.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/collider_group.h"

namespace engine {

BoxCollider& BoxCollider::operator=(const BoxCollider& other) {
  Component::operator=(other);
  SetBox(other.box_);
  return *this;
}

void BoxCollider::SetBox(const Bounds& box) {
  box_ = box;
  OnPlacementChanged();
}

void BoxCollider::OnCreate() { ColliderGroup::Join(*this); }

void BoxCollider::OnPlacementChanged() {
  if (!group_) return;
  ColliderGroup::Leave(*this);
  ColliderGroup::Join(*this);
}

void BoxCollider::OnDestroy() { ColliderGroup::Leave(*this); }

}  // namespace engine
