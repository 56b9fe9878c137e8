#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/drawing/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

// In ems, and the same in every script, so that no language moves a label. Capitals are centred on their line.
constexpr float kLineHeight = 1.3f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kBaselineDepth = (kLineHeight + kCapitalHeight) / 2;

constexpr float kShrinkStep = 0.95f;
constexpr float kEveningStep = 0.9f;
constexpr int kMostEveningSteps = 6;
// In canvas units: a text must fit into a rectangle of its own preferred size, rounding or not.
constexpr float kSlack = 0.5f;

// Small glyphs are rasterised at several places within a pixel, which keeps their spacing even.
constexpr float kLargestShiftedSize = 40;
constexpr float kShiftsPerPixel = 3;
// Text that is being scaled takes the next of a few sizes, or every frame would rasterise it anew.
constexpr float kSizesPerDoubling = 3;

// One pass over a text's glyphs: their shadow, their outline or their face.
class Pen {
 public:
  Pen(Painter& painter, float size, float spread, Color color, const std::shared_ptr<Material>& material)
      : painter_(painter), color_(color), material_(material) {
    const float drawnSize = size * painter.PixelsPerUnit();
    const float nextSize = std::exp2(std::ceil(std::log2(drawnSize) * kSizesPerDoubling) / kSizesPerDoubling);
    isOnGrid_ = painter.IsOnPixelGrid() && drawnSize <= GlyphAtlas::kLargestSize;
    size_ = isOnGrid_ ? drawnSize : std::min(nextSize, GlyphAtlas::kLargestSize);
    unitsPerPixel_ = size / size_;
    spread_ = spread / unitsPerPixel_;
  }

  void Draw(GlyphId glyph, Vec2 origin) const {
    const float shift = isOnGrid_ ? SnapToPixel(origin) : 0;
    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find({glyph, size_, spread_, shift});
    if (!entry.texture) return;
    const Rect area{origin + entry.pixels.min * unitsPerPixel_, origin + entry.pixels.max * unitsPerPixel_};
    painter_.Draw(Polygon(area, entry.uv), color_, {entry.texture, material_});
  }

 private:
  // Moves the point onto a pixel's corner, and gives the part of a pixel by which the glyph is to be shifted right.
  float SnapToPixel(Vec2& point) const {
    const float steps = size_ <= kLargestShiftedSize ? kShiftsPerPixel : 1;
    const Vec2 exact = painter_.ToPixels(point);
    const float step = std::round(exact.x * steps);
    const Vec2 corner{std::floor(step / steps), std::round(exact.y)};
    point += (corner - exact) * unitsPerPixel_;
    return (step - corner.x * steps) / steps;
  }

  Painter& painter_;
  Color color_;
  const std::shared_ptr<Material>& material_;
  bool isOnGrid_;
  // In pixels of the glyphs' pictures.
  float size_;
  float spread_;
  float unitsPerPixel_;
};

}  // namespace

TextBlock::TextBlock(std::string text, const TextStyle& style, Vec2 room) : style_(style) {
  Paragraph paragraph{std::move(text), Interface::TextLanguage(), style.weight};
  while (true) {
    if (style.wraps && room.x > 0) paragraph.wrapWidth = (room.x + kSlack) / style_.size;
    lines_ = ShapeCache::Shared().Shape(paragraph);
    if (style.smallestSize <= 0 || style_.size <= style.smallestSize || Fits(room)) break;
    style_.size = std::max(style_.size * kShrinkStep, style.smallestSize);
  }
  if (style.evensLines && lines_->size() > 1) EvenLines(std::move(paragraph));
}

// Narrows the paragraph for as long as that takes no further line.
void TextBlock::EvenLines(Paragraph paragraph) {
  for (int step = 0; step < kMostEveningSteps; ++step) {
    paragraph.wrapWidth *= kEveningStep;
    ShapeCache::Lines narrower = ShapeCache::Shared().Shape(paragraph);
    if (narrower->size() > lines_->size()) return;
    lines_ = std::move(narrower);
  }
}

Vec2 TextBlock::Size() const {
  float width = 0;
  for (const ShapedLine& line : *lines_) width = std::max(width, line.width);
  return Vec2(width, lines_->size() * kLineHeight) * style_.size;
}

// The room above the first line and below the last is not needed.
bool TextBlock::Fits(Vec2 room) const {
  const Vec2 needed = Size() - Vec2(0, (kLineHeight - 1) * style_.size) - kSlack;
  return (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y);
}

void TextBlock::Paint(Painter& painter, const Rect& area, Color color,
                      const std::shared_ptr<Material>& material) const {
  const float em = style_.size;
  const Vec2 size = Size();
  const Vec2 corner = area.min + (area.Size() - size) * style_.alignment;
  if (size.x <= 0 || !painter.Shows({corner - em, corner + size + em})) return;

  const auto pass = [&](Color ink, float spread, Vec2 offset) {
    if (ink.a <= 0) return;
    const Pen pen(painter, em, spread, ink, material);
    float baseline = corner.y + size.y - kBaselineDepth * em;
    for (const ShapedLine& line : *lines_) {
      const Vec2 start = Vec2(corner.x + (size.x - line.width * em) * style_.alignment.x, baseline) + offset;
      for (const ShapedGlyph& glyph : line.glyphs) pen.Draw(glyph.id, start + glyph.position * em);
      baseline -= kLineHeight * em;
    }
  };
  const Color fade = kWhite.WithAlpha(color.a);
  const float outline = style_.outlineColor.a > 0 ? style_.outlineWidth : 0;
  pass(style_.shadowColor * fade, outline, style_.shadowOffset);
  pass(style_.outlineColor * fade, outline, Vec2(0));
  pass(color, 0, Vec2(0));
}

}  // namespace engine
