#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sculpt/script.h"
#include "engine/core/math.h"

namespace bake {

// A solid, in a space where cells have their centres at whole numbers.
struct Shape {
  // Corners of a box around it.
  engine::Vec3 low{0};
  engine::Vec3 high{0};

  // Roughly how far a point is from the surface; negative inside.
  std::function<float(engine::Vec3)> distance;
};

// Reads a shape's measures, which follow its name and colour.
using ShapeReader = Shape (*)(Words& words);

// Null when no shape has that name.
ShapeReader FindShapeReader(std::string_view name);

// Hand-drawn rows of letters, top row first, drawn out along z. A "." is a gap.
class PixelLayer {
 public:
  // Reads "X Y DEPTH [round R] ROW...", where X and Y place the first letter.
  explicit PixelLayer(Words& words);

  const std::vector<std::string>& Rows() const { return rows_; }
  char LetterAt(engine::Vec3 point) const { return Letter(PlaceOf(point)); }

  // It refers to this layer.
  Shape Solid() const;

  static constexpr char kGap = '.';

 private:
  engine::Vec2i PlaceOf(engine::Vec3 point) const;
  char Letter(engine::Vec2i place) const;
  float DistanceToEdge(engine::Vec2i place) const;

  engine::Vec2 corner_{0};
  Range depth_;
  float rounding_ = 0;
  std::vector<std::string> rows_;
};

}  // namespace bake
