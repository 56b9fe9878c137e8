/*
 * Places the active children of a grid. Arrange first settles how many cells go across, then the
 * size of the whole block and its start, and at last walks the children in order. Offsets are
 * counted downwards while y grows upwards, hence the flips by `down`.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Keeps a row that fits exactly from losing its last cell to rounding.
constexpr float kSlack = 0.01f;

int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

// `corner` is the cell's top left corner, from the grid's.
void PutInCell(AnchoredRect& child, Vec2 corner, Vec2 size) {
  child.anchorMin = child.anchorMax = kTopLeft;
  child.extraSize = size;
  const Vec2 position = corner + (child.pivot - kTopLeft) * size;
  if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

}  // namespace

void GridLayout::Arrange() {
  const int count = static_cast<int>(std::ranges::count_if(Object().Children(), &SceneObject::IsActive));
  // From here on the count is at least 1, which the clamp and the divisions below need.
  if (count == 0) return;

  const Vec2 room = Object().Rectangle().Size() - 2.0f * padding;
  const Vec2 stride = cellSize + spacing;
  // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / 110 gives 3
  // cells of 100 with spacing 10. The lower bound on the stride prevents a division by zero.
  const int fitting = static_cast<int>((room.x + spacing.x + kSlack) / std::max(stride.x, kSlack));
  // Columns win over rows. Seven children in 2 rows give 4 across.
  const int across = columns > 0 ? columns : rows > 0 ? DivideUp(count, rows) : std::clamp(fitting, 1, count);

  const Vec2 block = Vec2(across, DivideUp(count, across)) * stride - spacing;
  const Vec2 down{1, -1};
  // Centred alignment gives (0.5, -0.5), which moves the block right and down by half of the spare
  // room.
  const Vec2 start = padding * down + (room - block) * (alignment - kTopLeft);
  int cell = 0;
  for (SceneObject& child : Object().Children()) {
    if (!child.IsActive()) continue;
    PutInCell(child.Rectangle(), start + Vec2(cell % across, cell / across) * stride * down, cellSize);
    ++cell;
  }
}

}  // namespace engine
