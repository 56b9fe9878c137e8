#pragma once

#include "engine/ui/label.h"
#include "engine/ui/text/text_block.h"

namespace templates {

// A label that is outlined in the opposite of its colour. Set in black or white, it reads well on any ground.
class OutlinedLabel : public engine::Label {
 public:
  void Paint(engine::Painter& painter, const engine::Rect& area) const override {
    engine::TextStyle outlined = style;
    outlined.outlineColor = {1 - color.r, 1 - color.g, 1 - color.b, 1};
    engine::TextBlock(Text(), outlined, area.Size()).Paint(painter, area, color, material);
  }
};

}  // namespace templates
