/*
 * Builds a new TextBlock for each measuring and drawing, so a changed text or style needs no
 * notice.
 */
#include "engine/ui/label.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text_block.h"

namespace engine {

Vec2 Label::PreferredSize() const {
  TextStyle fullSize = style;
  fullSize.smallestSize = 0;
  // Fetched once, so that both measurements see the same string even if an override's text
  // changes.
  const std::string text = Text();
  const Vec2 unwrapped = TextBlock(text, fullSize, Vec2(0)).Size();
  if (!style.wraps) return unwrapped;
  return {unwrapped.x, TextBlock(text, fullSize, {Object().Rectangle().Size().x, 0}).Size().y};
}

void Label::Paint(Painter& painter, const Rect& area) const {
  TextBlock(Text(), style, area.Size()).Paint(painter, area, color, material);
}

}  // namespace engine
