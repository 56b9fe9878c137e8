#pragma once

// The painting face is drawn flat, so whatever makes it look round has to be in the colours themselves.
// These pick shades for cells of the given colours, as if the sun stood high on the left. The back is lit like the
// front.

#include "bake/sculpt/clay.h"
#include "bake/sculpt/palette.h"

namespace bake {

// Darkens cells that are turned from the sun or lie in the shadow of something near.
void AddShadows(Clay& clay, Palette& palette, const ColorSet& colors);

// Lightens cells that face the sun.
void AddHighlights(Clay& clay, Palette& palette, const ColorSet& colors);

// Darkens the cells that make the edge of the model as it is seen from the front.
void AddOutline(Clay& clay, Palette& palette, const ColorSet& colors);

}  // namespace bake
