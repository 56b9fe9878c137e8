#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/anchored_rect.h"
#include "engine/scene/component.h"

namespace engine {

// Layers, from 0 to 31, let cameras and ray casts tell objects apart.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kInterfaceLayer = 5;

// The number of the layer "Default" or "UI"; -1 for any other name.
int LayerNamed(std::string_view name);

// What an object keeps when it gets another parent: its local values, or its place in the world.
enum class Keep { Local, World };

enum class Include { ActiveOnly, Inactive };

// A named place in the scene's tree that holds components. The scene owns it: keep a Ref, never a pointer.
//
// World values are worked out from the chain of parents when asked for, so moving a parent costs the same however
// many children it has.
class SceneObject final : public Tracked {
 public:
  // A new, active object at its parent's origin.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // A copy of this object and all below it, as they are now, with the same local placement.
  // Its name is this one's followed by "(Clone)".
  SceneObject& Copy(SceneObject* parent = nullptr) const;

  // Destroys the object and all below it at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  // Identity

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Spares the tree that holds this object when another scene is loaded.
  void KeepAcrossScenes() { Root().isKept_ = true; }
  bool IsKeptAcrossScenes() const { return isKept_; }

  // Marks a service object that listings of the scene leave out.
  void HideFromHierarchy() { isHidden_ = true; }
  bool IsHiddenFromHierarchy() const { return isHidden_; }

  // Activation

  // The object's own switch. It is active in the scene when all its parents' switches are on as well.
  bool IsActive() const { return isActive_; }
  bool IsActiveInScene() const { return isActiveInScene_; }
  void SetActive(bool active);

  // How often the object has stopped being active in the scene; whatever must end with that compares the count.
  unsigned Deactivations() const { return deactivations_; }

  // The tree

  SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  SceneObject& Root();
  void SetParent(SceneObject* parent, Keep keep);

  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  // A range of SceneObject&. Do not add, remove or reorder children while walking it.
  auto Children() const {
    return children_ | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
  }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& ChildAt(int index) const { return *children_.at(index); }

  // The place among the parent's children; an index past the end means the last place.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // The object at a path of child names joined by "/", active or not. Find gives null where Child throws.
  SceneObject* Find(std::string_view path) const;
  SceneObject& Child(std::string_view path) const;

  // The names from the root down to this object, joined by "/".
  std::string Path() const;

  // Calls `visit` with this object and those below it, parents first. It must not change the tree.
  template <class Visit>
  void Walk(Include include, Visit&& visit) {
    if (include == Include::ActiveOnly && !isActiveInScene_) return;
    visit(*this);
    for (const auto& child : children_) child->Walk(include, visit);
  }

  // Components. A lookup takes any base class or interface as T.

  // On an active object, the new component's OnCreate and OnEnable run inside this call.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentClass::Of<T>()));
  }

  // The first T on this object. Get gives null where Require throws.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  // The T of the object at `path`; throws when either is missing.
  template <class T>
  T& Require(std::string_view path) const {
    return Child(path).Require<T>();
  }

  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }

  // Every T on this object, in the order added.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // Calls `visit` with each of those, without making a list. It must not add or remove components.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
  }

  // Every T on this object and below it, parents first.
  template <class T>
  std::vector<T*> GetAllBelow(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    Walk(include, [&](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  // The first T on this object or below it.
  template <class T>
  T* GetBelow(Include include = Include::ActiveOnly) const {
    if (include == Include::ActiveOnly && !isActiveInScene_) return nullptr;
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>(include);
    return found;
  }

  // The nearest T on this object or above it.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !Parent() ? found : parent_->GetAbove<T>();
  }

  // Placement relative to the parent

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  Mat4 LocalMatrix() const { return Compose(LocalPosition(), rotation_, scale_); }

  // The object's interface rectangle. Rectangle makes one when there is none yet.
  AnchoredRect& Rectangle();
  const AnchoredRect* FindRectangle() const { return rectangle_.get(); }

  // Placement in the world

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Mat4 WorldMatrix() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Moves by world units along the object's own axes.
  void MoveAlongOwnAxes(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

  // Turns on the spot, or around a point, about an axis of the world.
  void Turn(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
  void TurnAround(Vec3 point, Vec3 axis, float degrees);

  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

 private:
  friend class AnchoredRect;
  friend class Component;
  friend class Scene;
  friend class TreeCopy;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  Component& Add(const ComponentClass& componentClass);
  std::unique_ptr<Component> Release(Component& component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    ForEach<T>([&](T& match) { found.push_back(&match); });
  }

  void AttachTo(SceneObject& parent, std::unique_ptr<SceneObject> self);
  std::unique_ptr<SceneObject> Detach();

  // Activation has two passes, so that no callback sees a tree that is half switched.
  void UpdateActivation();
  void SpreadActivation(std::vector<Component*>& affected);

  void TellPlacementChanged();

  std::string name_;
  std::string tag_;
  int layer_ = kDefaultLayer;
  unsigned deactivations_ = 0;
  bool isActive_ = true;
  bool isActiveInScene_ = false;
  bool isKept_ = false;
  bool isHidden_ = false;
  bool isDying_ = false;

  // With a rectangle, x and y of the position count from its anchors.
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  std::unique_ptr<AnchoredRect> rectangle_;

  // The objects at the top hang under an unseen root of the scene's, which alone has no parent.
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
