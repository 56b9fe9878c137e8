#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Puts the active children into equal cells, row by row from the top left. It anchors each child to the top left
// corner and gives it the cell's size.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  // Kept free at the left and right, and at the top and bottom.
  Vec2 padding{0};
  // Set one of these to fix it. With neither, a row has as many cells as fit.
  int columns = 0;
  int rows = 0;
  // The point of the rectangle that the block of cells keeps to, also when the block is the larger.
  // With fixed columns the block is as wide as all of them, however few the children.
  Vec2 alignment{0, 1};

  void Arrange() override;
};

}  // namespace engine
