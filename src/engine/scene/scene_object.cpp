// An object's life: its place in the tree, its components, activation and destruction.

#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/class_name.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Searches from the back, where a newly made element is.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* element) {
  // The element must be in the list: the result of the search is not checked.
  const auto place = std::ranges::find(owners.rbegin(), owners.rend(), element, &std::unique_ptr<T>::get);
  std::unique_ptr<T> owner = std::move(*place);
  // A reverse iterator's base lies one place past its element, so the base of the next one is the
  // element itself: for the last of three, index 2.
  owners.erase(std::next(place).base());
  return owner;
}

}  // namespace

int LayerNamed(std::string_view name) {
  return name == "Default" ? kDefaultLayer : name == "UI" ? kInterfaceLayer : -1;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> owner(new SceneObject(std::move(name)));
  SceneObject& object = *owner;
  object.AttachTo(parent ? *parent : Scene::Stage(), std::move(owner));
  object.isActiveInScene_ = object.parent_->isActiveInScene_;
  return object;
}

void SceneObject::Destroy() { Scene::Doom(*this); }

void SceneObject::DestroyNow() {
  if (std::exchange(isDying_, true)) return;
  // A farewell may add components and objects to the tree, which get theirs too, or take an object out to spare it.
  for (bool isSettled = false; !std::exchange(isSettled, true);) {
    // Repeats until a pass finds no component left to tell. Both conditions are tested anew before
    // each farewell, because an earlier one may have destroyed the component or moved its object
    // out of this tree.
    for (Component* component : GetAllBelow<Component>(Include::Inactive)) {
      if (component->isDying_ || !component->Object().IsWithin(*this)) continue;
      component->SayFarewell();
      isSettled = false;
    }
  }
  // Comes after the last farewell, so that Refs still work in OnDestroy. Marking the objects below
  // makes a later DestroyNow on them return at once.
  Walk(Include::Inactive, [](SceneObject& object) {
    object.isDying_ = true;
    object.isActiveInScene_ = false;
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
  });
  Scene::Bury(*this);
}

void SceneObject::SetActive(bool active) {
  isActive_ = active;
  UpdateActivation();
}

void SceneObject::UpdateActivation() {
  std::vector<Component*> affected;
  SpreadActivation(affected);
  for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivation(std::vector<Component*>& affected) {
  const bool active = isActive_ && parent_->isActiveInScene_;
  // An unchanged object ends the descent, since nothing below it can have changed either: with B
  // switched off under A, turning A on stops at B and skips B's children. The object's own state
  // is set before the children's, which read it.
  if (active == isActiveInScene_) return;
  isActiveInScene_ = active;
  if (!active) ++deactivations_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivation(affected);
}

SceneObject& SceneObject::Root() { return Parent() ? parent_->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (IsDestroyed()) return;
  // IsWithin counts the object itself, so this refuses a cycle of any length.
  if (parent && (parent->IsDestroyed() || parent->IsWithin(*this))) {
    throw std::logic_error(fmt::format("\"{}\" cannot go under \"{}\"", Path(), parent->Path()));
  }
  SceneObject& newParent = parent ? *parent : Scene::Stage();
  if (&newParent == parent_) return;

  if (keep == Keep::World) {
    // Read before the move, while they still come from the old parents.
    const Vec3 position = Position(), scale = Scale(), parentScale = newParent.Scale();
    const Quat rotation = Rotation();
    AttachTo(newParent, Detach());
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 3 becomes a local 2. Where the parent's scale
      // is 0 the local value stays, as no division can give one.
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
    SetRotation(rotation);
    SetPosition(position);
  } else {
    AttachTo(newParent, Detach());
    TellPlacementChanged();
  }
  UpdateActivation();
}

void SceneObject::AttachTo(SceneObject& parent, std::unique_ptr<SceneObject> self) {
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
}

// Leaves parent_ as it was; SetSiblingIndex goes on using it.
std::unique_ptr<SceneObject> SceneObject::Detach() { return TakeOut(parent_->children_, this); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = parent_->children_;
  // The object is out of the list by now, so with four children, index 9 is clamped to 3, the last
  // place; a negative one becomes 0.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject& child : Children()) {
    // Siblings may share a name: when the first match leads nowhere, the loop tries the next.
    if (child.name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return &child;
    if (SceneObject* found = child.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
  SceneObject* child = Find(path);
  if (!child) throw std::logic_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
  return *child;
}

std::string SceneObject::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

Component& SceneObject::Add(const ComponentClass& componentClass) {
  Component& component = *components_.emplace_back(componentClass.make());
  // Must precede Refresh, whose callbacks may call Object(). The component lies on the heap, so
  // the reference holds even if OnCreate adds others and the vector grows.
  component.object_ = this;
  component.class_ = &componentClass;
  component.Refresh();
  return component;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) { return TakeOut(components_, &component); }

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), ClassName(type)));
}

}  // namespace engine
