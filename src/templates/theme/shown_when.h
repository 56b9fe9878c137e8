#pragma once

#include <functional>

#include "engine/ui/element.h"

namespace templates {

// Fades its object out unless a condition holds. With it a decoration follows something that a window switches,
// and the window need not know of the decoration.
class ShownWhen : public engine::Element {
 public:
  using Condition = std::function<bool(const engine::SceneObject& self)>;

  // It is asked whenever the object is drawn. A copy of the object shares it, so it must capture no object.
  Condition condition;

  void Describe(engine::ElementTraits& traits) const override {
    if (condition && !condition(Object())) traits.opacity = 0;
  }
};

}  // namespace templates
