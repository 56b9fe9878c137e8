#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/ui/text/shape_cache.h"
#include "engine/ui/text/text_style.h"

namespace engine {

class Material;
class Painter;

// A text set in lines for a rectangle of some size. Making one is cheap when the same text was set lately.
class TextBlock {
 public:
  // A `room` of 0 on an axis sets no limit there.
  TextBlock(std::string text, const TextStyle& style, Vec2 room);

  Vec2 Size() const;
  void Paint(Painter& painter, const Rect& area, Color color, const std::shared_ptr<Material>& material = {}) const;

 private:
  bool Fits(Vec2 room) const;
  void EvenLines(Paragraph paragraph);

  // Its size is the one that the text has shrunk to.
  TextStyle style_;
  ShapeCache::Lines lines_;
};

}  // namespace engine
