// Where an object is, in its parent's space and in the world.

#include "engine/scene/scene_object.h"

namespace engine {

// While there is a rectangle, position_ counts from its anchor point, and SetLocalPosition
// subtracts what is added here: with the anchor point at (10, 0), a local (30, 5) is stored as
// (20, 5).
Vec3 SceneObject::LocalPosition() const { return rectangle_ ? position_ + Vec3(rectangle_->AnchorPoint(), 0) : position_; }

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = rectangle_ ? position - Vec3(rectangle_->AnchorPoint(), 0) : position;
  TellPlacementChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = glm::normalize(rotation);
  TellPlacementChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  TellPlacementChanged();
}

AnchoredRect& SceneObject::Rectangle() {
  // The first call creates the rectangle, and from then on position_ is read as an offset from the
  // anchor point.
  if (!rectangle_) rectangle_ = std::make_unique<AnchoredRect>(*this);
  return *rectangle_;
}

Vec3 SceneObject::Position() const {
  Vec3 position = LocalPosition();
  for (const SceneObject* above = Parent(); above; above = above->Parent()) {
    // Works from the nearest ancestor up, scaling, then turning, then shifting. Under an unturned
    // parent at x = 10 with scale 2, a child at x = 3 ends at 10 + 2 * 3 = 16.
    position = above->LocalPosition() + above->rotation_ * (above->scale_ * position);
  }
  return position;
}

Quat SceneObject::Rotation() const { return Parent() ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 SceneObject::Scale() const { return Parent() ? parent_->Scale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // A world rotation is the parent's times the local one, so the parent's inverse has to stand on
  // the left.
  SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Mat4 SceneObject::WorldMatrix() const { return Parent() ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes Position from the topmost ancestor down, taking shift, turn and scale in reverse: 16
  // goes back to (16 - 10) / 2 = 3.
  const Vec3 inParent = Parent() ? parent_->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::inverse(rotation_) * (inParent - LocalPosition());
  // An object that pops in from nothing has no extent, and every point of the world maps to its origin.
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] != 0 ? point[axis] / scale_[axis] : 0;
  return point;
}

void SceneObject::TurnAround(Vec3 point, Vec3 axis, float degrees) {
  SetPosition(point + AngleAxis(degrees, axis) * (Position() - point));
  Turn(axis, degrees);
}

void SceneObject::TellPlacementChanged() {
  // An index and a size read anew keep the loop valid if a handler adds components.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->isCreated_) components_[i]->Call(&Component::OnPlacementChanged);
  }
}

}  // namespace engine
