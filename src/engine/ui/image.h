#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class Fill { Whole, Horizontal, Vertical, Radial };

// Cuts a sprite in nine, so that its corners keep their shape while the rest stretches.
struct Slicing {
  // The width of the sprite's rim in its own pixels; 0 leaves the sprite in one piece.
  float border = 0;
  // The width of that rim as drawn, in canvas units. It shrinks where the rectangle has no room for it.
  float cornerSize = 0;
};

// A sprite tinted with the colour or, without a sprite, a plain rectangle of that colour.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  Slicing slicing;
  // Fits the sprite into the middle of the rectangle instead of stretching it.
  bool keepsAspect = false;

  Fill fill = Fill::Whole;
  // From 0 to 1; without effect on Fill::Whole.
  float fillAmount = 1;

  // Makes the rectangle as large as the sprite, one unit to a pixel. Without a sprite nothing changes.
  void SetNativeSize();

  Vec2 PreferredSize() const override;
  void Paint(Painter& painter, const Rect& area) const override;
};

}  // namespace engine
