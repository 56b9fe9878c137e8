/*
 * Bakes numbers into a distance field: a texel tells how far it lies from the edge of a digit, not
 * whether it is inked. A Drawing rasterises one number at 256 pixels, its Outline finds the edge
 * to a fraction of a pixel, and FillSquare measures from each of 64 x 64 texels to the nearest
 * edge point. The drawings are all finished before the parallel fill begins to read them.
 */
#include "voxel/look/number_atlas.h"

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "bake/parallel.h"
#include "bake/steps/steps.h"
#include "engine/core/picture.h"
#include "voxel/meshing/voxel_helper.h"

using namespace engine;
using namespace VoxelEngine2;

namespace bake {
namespace {

constexpr int kSquares = VoxelHelper::uvNumMax;
constexpr int kSquareTexels = 64;
constexpr int kDrawnPixels = 256;  // The outline is measured on a larger drawing.
constexpr const char* kFont = "Quicksand Bold";
constexpr float kFontSize = 0.58f;  // In widths of a square.

// A number drawn in the middle of its square. Points count from the top left, in pixels.
class Drawing {
 public:
  explicit Drawing(int number) : ink_(kDrawnPixels * kDrawnPixels) {
    // Cairo draws straight into ink_, one byte of coverage per pixel. The surface and the pen end
    // with the constructor, and only the bytes stay.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(ink_.data(), CAIRO_FORMAT_A8, kDrawnPixels, kDrawnPixels, kDrawnPixels),
        cairo_surface_destroy);
    const Owned<cairo_t> pen(cairo_create(surface.get()), cairo_destroy);
    const Owned<PangoFontDescription> font(pango_font_description_from_string(kFont), pango_font_description_free);
    pango_font_description_set_absolute_size(font.get(), kFontSize * kDrawnPixels * PANGO_SCALE);

    const Owned<PangoLayout> layout(pango_cairo_create_layout(pen.get()), [](PangoLayout* l) { g_object_unref(l); });
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), std::to_string(number).c_str(), -1);
    PangoRectangle box;
    pango_layout_get_pixel_extents(layout.get(), &box, nullptr);
    // The box is that of the ink, not of the text line, so the digits themselves are centred. Its
    // own offset is subtracted because the ink need not begin at the layout's origin.
    cairo_move_to(pen.get(), (kDrawnPixels - box.width) / 2.0 - box.x, (kDrawnPixels - box.height) / 2.0 - box.y);
    pango_cairo_layout_path(pen.get(), layout.get());
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());
  }

  // From -0.5 on bare paper to 0.5 in full ink.
  float InkAt(Vec2i pixel) const { return ink_[pixel.y * kDrawnPixels + pixel.x] / 255.0f - 0.5f; }

  // The points between neighbouring pixels at which the ink is exactly half.
  std::vector<Vec2> Outline() const {
    std::vector<Vec2> points;
    for (int y = 0; y + 1 < kDrawnPixels; ++y) {
      for (int x = 0; x + 1 < kDrawnPixels; ++x) {
        for (const Vec2i step : {Vec2i(1, 0), Vec2i(0, 1)}) {
          const float here = InkAt({x, y});
          const float next = InkAt(Vec2i(x, y) + step);
          // Opposite signs mean that the edge passes between the two pixels. With 0.3 here and
          // -0.1 next, it lies 0.3 / 0.4 = 0.75 of a step along.
          if (here * next < 0) points.push_back(Vec2(x, y) + Vec2(step) * (here / (here - next)));
        }
      }
    }
    return points;
  }

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  std::vector<unsigned char> ink_;
};

float DistanceToNearest(Vec2 from, const std::vector<Vec2>& points) {
  // The start value caps the distance at the width of the drawing, even when there are no points.
  float nearestSquared = kDrawnPixels * kDrawnPixels;
  for (const Vec2 point : points) nearestSquared = std::min(nearestSquared, glm::dot(point - from, point - from));
  return std::sqrt(nearestSquared);
}

void FillSquare(int number, const Drawing& drawing, Picture& atlas) {
  constexpr int kScale = kDrawnPixels / kSquareTexels;
  const std::vector<Vec2> outline = drawing.Outline();
  const Vec2i corner = Vec2i(number % kSquares, number / kSquares) * kSquareTexels;
  for (int y = 0; y < kSquareTexels; ++y) {
    for (int x = 0; x < kSquareTexels; ++x) {
      // The atlas counts rows from the bottom and the drawing from the top, so y is flipped: texel
      // (0, 0) samples pixel (2, 254).
      const Vec2i pixel = Vec2i(x, kSquareTexels - 1 - y) * kScale + kScale / 2;
      const float distance = std::copysign(DistanceToNearest(pixel, outline), drawing.InkAt(pixel)) / kDrawnPixels;
      atlas.At(corner.x + x, corner.y + y) = Color8::From(Color::Grey(0.5f + distance / NumberAtlas::kRange));
    }
  }
}

}  // namespace

void BakeNumberAtlas(const std::filesystem::path& /*content*/, Output& output) {
  // One thread draws them all, so that the fonts are loaded once.
  std::vector<Drawing> drawings;
  for (int number = 0; number < kSquares * kSquares; ++number) drawings.emplace_back(number);

  Picture atlas(kSquares * kSquareTexels, kSquares * kSquareTexels);
  // Each call writes only the texels of its own square, so the threads need no lock on the atlas.
  InParallel(drawings.size(), [&](size_t number) { FillSquare(number, drawings[number], atlas); });
  output.Put(std::string(NumberAtlas::kPath) + ".png", EncodePng(atlas));
}

}  // namespace bake
