#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// Copies a tree of objects in two passes. The first makes a twin of every object and component. The second assigns
// the components, and each Ref that is copied on the way takes its target's twin when there is one.
class TreeCopy {
 public:
  ~TreeCopy() {
    for (const Tracked* original : twinned_) original->slot_->twin = nullptr;
  }

  SceneObject& MakeTwins(const SceneObject& original, SceneObject& parent) {
    SceneObject& twin = SceneObject::Create(original.name_, &parent);
    Pair(original, twin);
    twin.tag_ = original.tag_;
    twin.layer_ = original.layer_;
    twin.isActive_ = original.isActive_;
    twin.position_ = original.position_;
    twin.rotation_ = original.rotation_;
    twin.scale_ = original.scale_;
    if (original.rectangle_) {
      twin.Rectangle() = *original.rectangle_;
      twin.rectangle_->object_ = &twin;
    }
    for (const auto& component : original.components_) {
      Component& componentTwin = twin.Add(*component->class_);
      Pair(*component, componentTwin);
      components_.emplace_back(component.get(), &componentTwin);
    }
    for (const SceneObject& child : original.Children()) MakeTwins(child, twin);
    return twin;
  }

  void AssignComponents() const {
    for (const auto [original, twin] : components_) original->class_->assign(*twin, *original);
  }

 private:
  void Pair(const Tracked& original, const Tracked& twin) {
    original.slot_->twin = twin.slot_;
    twinned_.push_back(&original);
  }

  std::vector<const Tracked*> twinned_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

SceneObject& SceneObject::Copy(SceneObject* parent) const {
  SceneObject* twin = nullptr;
  {
    TreeCopy copy;
    twin = &copy.MakeTwins(*this, Scene::Backstage());
    copy.AssignComponents();
  }
  twin->name_ += kCopySuffix;
  twin->SetParent(parent, Keep::Local);
  return *twin;
}

}  // namespace engine
