#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/rendering/texture.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

// The pictures of the glyphs that have been drawn, packed into a few textures. When those grow too many it starts
// afresh, so its memory has a bound whatever is shown.
class GlyphAtlas {
 public:
  // The largest em that is rasterised, in pixels. Larger text is magnified.
  static constexpr float kLargestSize = 192;

  struct Entry {
    // Null for a glyph that leaves no mark.
    std::shared_ptr<Texture> texture;
    Rect uv;
    // Where the picture lies around the glyph's origin.
    Rect pixels;
  };

  static GlyphAtlas& Shared();

  // Rasterises the glyph on the platform's text engine the first time.
  const Entry& Find(const GlyphRequest& request);

  // To be called after the last Find of a drawing: hands the new glyphs to the textures.
  void Flush();

 private:
  // Filled in rows from the bottom.
  struct Page {
    Picture picture;
    std::shared_ptr<Texture> texture;
    Vec2i cursor{0};
    int rowHeight = 0;
    bool hasChanged = false;
  };

  Entry Pack(const GlyphPicture& glyph);
  // The last page, with room for that size at its cursor.
  Page& MakeRoom(Vec2i size);

  std::map<GlyphRequest, Entry> entries_;
  std::vector<Page> pages_;
};

}  // namespace engine
