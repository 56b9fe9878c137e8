#pragma once

#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"

namespace templates {

// A label that is drawn in its colour times a tint. It brings the greys that a widget sets into the theme.
class TintedLabel : public engine::Label {
 public:
  engine::Color tint = engine::kWhite;

  void Paint(engine::Painter& painter, const engine::Rect& area) const override {
    engine::TextBlock(Text(), style, area.Size()).Paint(painter, area, color * tint, material);
  }
};

}  // namespace templates
