#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ColliderGroup;

// Makes its object something that a ray can hit, while it is enabled and active. A box of no depth is a quad.
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider& operator=(const BoxCollider& other);

  // In the object's own space; the unit cube around its origin unless set.
  const Bounds& Box() const { return box_; }
  void SetBox(const Bounds& box);

  void OnCreate() override;
  void OnPlacementChanged() override;
  void OnDestroy() override;

 private:
  friend class ColliderGroup;

  Bounds box_ = Bounds::Around(Vec3(0), Vec3(1));
  ColliderGroup* group_ = nullptr;
  size_t placeInGroup_ = 0;
};

}  // namespace engine
