/*
 * Runs the interface's steps of a frame: BeginFrame empties the overlay and handles the pointers,
 * LayOut sizes the canvases and then arranges the layouts, and Paint draws the placed graphics
 * with the overlay on top. Reset puts the shared text caches back to empty and registers Paint as
 * the source of flat geometry.
 */
#include "engine/ui/interface.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pointer_system.h"
#include "engine/ui/roster.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/shape_cache.h"

namespace engine {
namespace {

std::string textLanguage = "en";

}  // namespace

const std::string& Interface::TextLanguage() { return textLanguage; }

void Interface::SetTextLanguage(std::string tag) { textLanguage = std::move(tag); }

void Interface::Reset() {
  FlatGeometry::source = Paint;
  PointerSystem::Reset();
  // Another text engine numbers its glyphs in another way.
  ShapeCache::Shared() = {};
  GlyphAtlas::Shared() = {};
}

void Interface::BeginFrame() {
  Overlay::Clear();
  PointerSystem::Process();
}

void Interface::LayOut() {
  // The canvases come first, since layouts read rectangle sizes that may depend on them.
  for (RootCanvas* root : Roster<RootCanvas>::Members()) root->FitScreen();
  // By index: moving an object calls its components, which may switch layouts on and off.
  const std::vector<Layout*>& layouts = Roster<Layout>::Members();
  // The size is read again on each turn, because the roster may grow or shrink during Arrange.
  for (size_t i = 0; i < layouts.size(); ++i) Guard("layout", [&] { layouts[i]->Arrange(); });
}

void Interface::Paint(FlatGeometry& geometry) {
  for (const auto& [object, placement] : PlaceAll(PlacedFor::Drawing)) {
    const Graphic* graphic = placement.graphic;
    // Skips what would leave no mark. Such a graphic can still take touches, as those are decided
    // from a placement of their own.
    if (!graphic || graphic->color.a * placement.opacity <= 0 || placement.clip.IsEmpty()) continue;
    Painter painter(geometry, placement);
    graphic->Paint(painter, placement.area);
  }
  Overlay::Paint(geometry);
  GlyphAtlas::Shared().Flush();
}

}  // namespace engine
