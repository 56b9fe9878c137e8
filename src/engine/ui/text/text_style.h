#pragma once

#include "engine/core/color.h"

namespace engine {

enum class FontWeight { Regular, Bold };

// How a text is set. Lengths are in canvas units.
struct TextStyle {
  float size = 40;
  FontWeight weight = FontWeight::Regular;
  // The point of the rectangle that the text keeps to, from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 alignment{0.5f};
  // Breaks lines at the rectangle's width. A line feed always breaks.
  bool wraps = false;
  // Breaks them earlier where that makes them about equally long, so that no word is left alone on the last.
  bool evensLines = false;
  // Above 0, the text shrinks as far as this size to fit its rectangle.
  float smallestSize = 0;

  // Each is drawn when its colour is not transparent.
  Color outlineColor = kTransparent;
  float outlineWidth = 3;
  Color shadowColor = kTransparent;
  Vec2 shadowOffset{0, -3};
};

}  // namespace engine
