/*
 * Draws an image by turning its rectangle into convex pieces, cutting each to the filled amount
 * and handing it to the painter. Paint settles the area first, then sends one whole polygon or up
 * to nine slices through the same fill step, so slicing and filling combine freely. The cuts are
 * placed by the whole area, not by the slice, which makes the fill run on evenly across slices.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/rendering/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/painter.h"

namespace engine {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  // The smaller scale wins: a 50 by 50 shape in a 200 by 100 area has scales 4 and 2, so it
  // becomes 100 by 100 in the middle.
  const Vec2 scale = area.Size() / shape;
  const Vec2 reach = shape * std::min(scale.x, scale.y) * 0.5f;
  return {area.Center() - reach, area.Center() + reach};
}

// The four lines, on each axis, that cut a rectangle in nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 rim) {
  return {rect.min, rect.min + rim, rect.max - rim, rect.max};
}

template <class Draw>
void ForEachSlice(const Rect& area, Vec2 spriteSize, Slicing slicing, Draw draw) {
  // At most half of each side, or the lines would cross: a corner of 20 in an area 30 wide becomes
  // 15, which leaves the middle column empty.
  const float corner = std::min({slicing.cornerSize, area.Width() / 2, area.Height() / 2});
  const auto at = SliceLines(area, Vec2(corner));
  // The same lines in texture space: a border of 16 on a sprite 64 wide puts them at 0, 0.25, 0.75
  // and 1.
  const auto uv = SliceLines({Vec2(0), Vec2(1)}, glm::min(slicing.border / spriteSize, 0.5f));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      if (!slice.IsEmpty()) draw(Polygon(slice, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}));
    }
  }
}

// A sector of more than half a turn is not convex, so the right and the left half are cut one by one.
template <class Draw>
void ForEachSectorHalf(const Polygon& piece, Vec2 center, float turns, Draw draw) {
  for (const int half : {0, 1}) {
    const float start = half * 0.5f;
    if (turns <= start) return;
    const float endAngle = std::min(turns, start + 0.5f) * 2 * std::numbers::pi_v<float>;
    Polygon part = piece;
    part.Cut(center, {half == 0 ? 1 : -1, 0});
    // Cut keeps the side its second argument points to. At a quarter turn that is (0, 1), so the
    // upper part of the right half remains.
    part.Cut(center, {-std::cos(endAngle), std::sin(endAngle)});
    draw(part);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Object().Rectangle().SetSize(sprite->Size());
}

Vec2 Image::PreferredSize() const { return sprite ? sprite->Size() : Vec2(0); }

void Image::Paint(Painter& painter, const Rect& rectangle) const {
  const Rect area = sprite && keepsAspect ? FitInside(rectangle, sprite->Size()) : rectangle;
  const float amount = fill == Fill::Whole ? 1 : fillAmount;
  // Written as a negation so that an amount that is not a number also ends here.
  if (area.IsEmpty() || !(amount > 0) || !painter.Shows(area)) return;

  const FlatGeometry::Style style{sprite ? sprite->GetTexture() : nullptr, material};
  const auto draw = [&](const Polygon& piece) { painter.Draw(piece, color, style); };
  const auto drawFilled = [&](Polygon piece) {
    if (amount >= 1) return draw(piece);
    if (fill == Fill::Radial) return ForEachSectorHalf(piece, area.Center(), amount, draw);
    piece.Cut(Lerp(area.min, area.max, amount), fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    draw(piece);
  };
  if (sprite && slicing.border > 0) {
    ForEachSlice(area, sprite->Size(), slicing, drawFilled);
  } else {
    drawFilled(Polygon(area));
  }
}

}  // namespace engine
