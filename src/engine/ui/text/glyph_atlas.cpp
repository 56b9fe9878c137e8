/*
 * Packs rasterised glyphs into pages and remembers for each request where its picture went. Find
 * writes only to a page's picture in memory; Flush then uploads the changed pages, so new glyphs
 * reach their textures only there. Entries that Find returned stay valid until a Flush that
 * empties the atlas.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/device/platform.h"

namespace engine {
namespace {

// Small pages, because a new glyph has its whole page uploaded again.
constexpr int kPageSize = 512;
constexpr size_t kMostPages = 16;
constexpr size_t kMostEntries = 20'000;
// Keeps neighbours from bleeding into each other in the first mipmap.
constexpr int kGap = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphRequest& request) {
  const auto [entry, isNew] = entries_.try_emplace(request);
  if (isNew) entry->second = Pack(Platform::Current().text->Rasterize(request));
  return entry->second;
}

void GlyphAtlas::Flush() {
  for (Page& page : pages_) {
    if (std::exchange(page.hasChanged, false)) page.texture->SetPixels(page.picture);
  }
  // The drawing holds on to the textures that it uses.
  if (pages_.size() > kMostPages || entries_.size() > kMostEntries) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphPicture& glyph) {
  const Vec2i size = glm::min(Vec2i(glyph.picture.width, glyph.picture.height), kPageSize);
  // A glyph with an empty picture is remembered without a texture and takes no room.
  if (size.x == 0 || size.y == 0) return {};

  Page& page = MakeRoom(size);
  const Vec2i at = page.cursor;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) page.picture.At(at.x + x, at.y + y) = glyph.picture.At(x, y);
  }
  page.cursor.x += size.x + kGap;
  page.rowHeight = std::max(page.rowHeight, size.y + kGap);
  page.hasChanged = true;
  return {.texture = page.texture,
          .uv = {Vec2(at) / Vec2(kPageSize), Vec2(at + size) / Vec2(kPageSize)},
          .pixels = {glyph.corner, glyph.corner + size}};
}

GlyphAtlas::Page& GlyphAtlas::MakeRoom(Vec2i size) {
  if (!pages_.empty()) {
    Page& page = pages_.back();
    // With the cursor at 400, a glyph 130 wide would end at 530, so it starts a new row above the
    // tallest glyph of this one.
    if (page.cursor.x + size.x > kPageSize) page.cursor = {0, page.cursor.y + std::exchange(page.rowHeight, 0)};
    if (page.cursor.y + size.y <= kPageSize) return page;
  }
  // Earlier pages are not tried again. The texture starts empty and gets its pixels in Flush.
  pages_.push_back({Picture(kPageSize, kPageSize), std::make_shared<Texture>(Picture())});
  return pages_.back();
}

}  // namespace engine
