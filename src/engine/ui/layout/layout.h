#pragma once

#include "engine/scene/component.h"

namespace engine {

// A component that sizes or places rectangles once per frame, after the late callbacks, for as long as it is live.
// What it has set stays when it is disabled.
class Layout : public Component {
 public:
  // May be called to have the result at once.
  virtual void Arrange() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
