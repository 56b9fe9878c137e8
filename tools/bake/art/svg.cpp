/*
 * Turns an SVG drawing into a picture with straight alpha and its bottom row first. librsvg opens
 * the file and cairo draws it at its rounded size; the pixels are then converted one by one, and
 * colour is spread into the transparent ones. The library objects sit in unique_ptrs, so a failure
 * at any stage frees them on the way out.
 */
#include "bake/art/svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

using namespace engine;

constexpr int kLongestSide = 2048;

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes over the error and frees it while the exception leaves; the exception holds its own copy
// of the message by then. A null error gets the general text.
[[noreturn]] void Throw(GError* failure) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, g_error_free);
  throw std::runtime_error(owned ? owned->message : "cannot be drawn");
}

Drawing Open(const std::filesystem::path& file) {
  GError* failure = nullptr;
  // Opening by file name gives librsvg the base from which relative links to other pictures are
  // resolved.
  Drawing drawing(rsvg_handle_new_from_file(file.c_str(), &failure), g_object_unref);
  if (!drawing) Throw(failure);
  return drawing;
}

Vec2i SizeOf(RsvgHandle& drawing) {
  double width = 0, height = 0;
  const bool stated = rsvg_handle_get_intrinsic_size_in_pixels(&drawing, &width, &height);
  // The limits apply before rounding, so the rounded size is also within 1 to 2048. A width of 0.6
  // is refused although it would round to 1.
  if (!stated || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw std::runtime_error("needs a width and a height from 1 to " + std::to_string(kLongestSide));
  }
  return {std::lround(width), std::lround(height)};
}

Surface Draw(RsvgHandle& drawing, Vec2i size) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
  GError* failure = nullptr;
  if (!rsvg_handle_render_document(&drawing, context.get(), &viewport, &failure)) Throw(failure);
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return surface;
}

// Cairo stores each channel multiplied by alpha; this divides it out again, rounded to the
// nearest. With alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 is answered
// first, as it would divide by zero.
Color8 FromPremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {0, 0, 0, 0};
  const auto channel = [&](int shift) { return std::uint8_t(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha); };
  return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Picture ToPicture(cairo_surface_t& surface, Vec2i size) {
  Picture picture(size.x, size.y);
  const unsigned char* row = cairo_image_surface_get_data(&surface);
  // Cairo's first row is the top one and the picture's is the bottom one, so y counts down while
  // the pointer moves on. The stride can be wider than the pixels of a row.
  for (int y = size.y - 1; y >= 0; --y, row += cairo_image_surface_get_stride(&surface)) {
    for (int x = 0; x < size.x; ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      picture.At(x, y) = FromPremultiplied(argb);
    }
  }
  return picture;
}

// Spreads the colours outwards, breadth first, so that each transparent pixel gets that of the nearest visible one.
void BleedColours(Picture& picture) {
  std::vector<bool> coloured(picture.pixels.size());
  std::vector<Vec2i> queue;
  const auto reach = [&](Vec2i at) {
    // Marked as soon as it is queued, so no pixel enters the queue twice.
    coloured[size_t(at.y) * picture.width + at.x] = true;
    queue.push_back(at);
  };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a > 0) reach({x, y});
    }
  }
  // The queue grows inside the loop, so it is walked by index: push_back can invalidate iterators.
  // With no visible pixel it is empty, and the picture stays as it is.
  for (size_t next = 0; next < queue.size(); ++next) {
    const Vec2i from = queue[next];
    const Color8 colour = picture.At(from.x, from.y);
    for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
      const Vec2i to = from + step;
      const bool inside = to.x >= 0 && to.y >= 0 && to.x < picture.width && to.y < picture.height;
      if (!inside || coloured[size_t(to.y) * picture.width + to.x]) continue;
      picture.At(to.x, to.y) = {colour.r, colour.g, colour.b, 0};
      reach(to);
    }
  }
}

}  // namespace

Picture RenderSvg(const std::filesystem::path& file) {
  const Drawing drawing = Open(file);
  const Vec2i size = SizeOf(*drawing);
  // The temporary surface lives until the end of this statement, long enough for its pixels to be
  // copied.
  Picture picture = ToPicture(*Draw(*drawing, size), size);
  BleedColours(picture);
  return picture;
}

}  // namespace bake
