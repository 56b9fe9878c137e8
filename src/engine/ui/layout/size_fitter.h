#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Keeps the rectangle at the preferred size of the graphic on the same object, on the chosen axes.
class SizeFitter : public Layout {
 public:
  bool fitsWidth = false;
  bool fitsHeight = false;
  // Added on each side.
  Vec2 padding{0};

  void Arrange() override;
};

}  // namespace engine
