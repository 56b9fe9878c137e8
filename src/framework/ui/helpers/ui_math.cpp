/*
 * Intersects two endless lines by writing each as a start point and a slope, with vertical lines
 * handled apart because they have no slope.
 */
#include "framework/ui/helpers/ui_math.h"

using namespace engine;

namespace Game::UI::Core {
namespace {

struct Line {
  Line(Vec2 start, Vec2 end) : start(start) {
    if (start.x != end.x) slope = (end.y - start.y) / (end.x - start.x);
  }

  // Must not be called on a vertical line, since it reads the slope unchecked.
  Vec2 At(float x) const { return {x, start.y + (x - start.x) * *slope}; }

  Vec2 start;
  // None for a vertical line.
  std::optional<float> slope;
};

}  // namespace

std::optional<Vec2> UIMath::CalculateIntersection(Vec2 lineFirstStart, Vec2 lineFirstEnd, Vec2 lineSecondStart,
                                                  Vec2 lineSecondEnd) {
  const Line first(lineFirstStart, lineFirstEnd), second(lineSecondStart, lineSecondEnd);
  // Two vertical lines compare equal here as well, and so do two identical lines.
  if (first.slope == second.slope) return std::nullopt;
  if (!second.slope) return first.At(second.start.x);
  if (!first.slope) return second.At(first.start.x);
  // Equates both heights: for y = 2x and y = x + 3, x is (3 - 0) / (2 - 1) = 3 and the point is
  // (3, 6).
  return first.At((second.At(0).y - first.At(0).y) / (*first.slope - *second.slope));
}

}  // namespace Game::UI::Core
