#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace engine {

// UTF-8 text in a rectangle. Text that does not fit runs over the edges; it is never cut off.
class Label : public Graphic {
 public:
  Label() { takesTouches = false; }

  TextStyle style;

  // The label shows what Text gives whenever it is measured or drawn.
  virtual std::string Text() const { return text_; }
  virtual void SetText(std::string text) { text_ = std::move(text); }

  // At the full font size: the width without wrapping, and the height at the rectangle's present width.
  Vec2 PreferredSize() const override;
  void Paint(Painter& painter, const Rect& area) const override;

 private:
  std::string text_;
};

}  // namespace engine
