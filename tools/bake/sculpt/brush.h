#pragma once

#include <functional>
#include <vector>

#include "bake/sculpt/clay.h"
#include "bake/sculpt/palette.h"
#include "bake/sculpt/script.h"
#include "bake/sculpt/shapes.h"
#include "engine/core/math.h"

namespace bake {

// Where a shape goes and which of its cells it changes.
struct Brush {
  // Gives each of those cells the colour of its point in the shape's own space.
  void Stamp(const Shape& shape, const std::function<ColorId(engine::Vec3)>& colorAt, Clay& clay) const;

  engine::Mat4 placement{1};

  // What a cell must hold now; kNoColor stands for an empty one.
  ColorSet over = ColorSet().set();

  // When there are any, a cell must be seen from one of these sides of the model.
  std::vector<Direction> sides;

  // The share of the cells to change, picked by their place and `seed`.
  float share = 1;
  int seed = 0;
};

}  // namespace bake
