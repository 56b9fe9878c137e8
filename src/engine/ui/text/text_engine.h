#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/picture.h"
#include "engine/ui/text/text_style.h"

namespace engine {

// A text to be broken into lines and turned into glyphs. Its lengths are in ems, so one result serves every size.
struct Paragraph {
  std::string text;
  // A tag such as "ja" or "zh-TW".
  std::string language;
  FontWeight weight = FontWeight::Regular;
  // 0 for no wrapping. A word that is wider than this is not broken.
  float wrapWidth = 0;

  auto operator<=>(const Paragraph&) const = default;
};

// One shape of one font, in the text engine's own numbering.
struct GlyphId {
  int font = 0;
  std::uint32_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

struct ShapedGlyph {
  GlyphId id;
  // In ems from the start of the line's baseline, y up.
  Vec2 position{0};
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
};

// One way of drawing a glyph. Lengths are in pixels.
struct GlyphRequest {
  GlyphId glyph;
  // Of the em.
  float size = 0;
  // How far the shape is grown on every side, for an outline.
  float spread = 0;
  // How far right of a pixel's corner the origin lies.
  float shift = 0;

  auto operator<=>(const GlyphRequest&) const = default;
};

// White, with the shape in the alpha channel.
struct GlyphPicture {
  Picture picture;
  // From the glyph's origin to the picture's bottom left corner, in pixels.
  Vec2i corner{0};
};

// The host's knowledge of scripts and fonts.
class TextEngine {
 public:
  virtual ~TextEngine() = default;

  virtual std::vector<ShapedLine> Shape(const Paragraph& paragraph) = 0;

  // For a glyph that Shape has given.
  virtual GlyphPicture Rasterize(const GlyphRequest& request) = 0;
};

}  // namespace engine
