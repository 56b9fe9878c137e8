/*
 * Shape lays a paragraph out with Pango and gives lines of glyphs measured in ems, so one result
 * serves every size. Rasterize then draws one such glyph with Cairo at the size asked for. The two
 * share the table of font faces in Fonts: a glyph carries its face's index there, so Shape has to
 * come before Rasterize, on the same object.
 */
#include "host/text/pango_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/text.h"
#include "host/text/font_choice.h"

using namespace engine;

namespace host {
namespace {

// Text is set once, unhinted, at this size in pixels, and the result is scaled.
constexpr int kShapingSize = 100;
constexpr float kPangoUnitsPerEm = kShapingSize * PANGO_SCALE;

// Makes a C library's free function part of the pointer's type, so that an owner needs no deleter
// passed to it.
template <auto Free>
struct Freeing {
  void operator()(auto* owned) const { Free(owned); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;
template <class T>
using OwnedObject = Owned<T, g_object_unref>;
using AttributeList = Owned<PangoAttrList, pango_attr_list_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;
using FontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;

FontOptions Unhinted() {
  FontOptions options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  return options;
}

// Left to itself Pango breaks Korean between any two syllables, which reads badly in short texts.
AttributeList UnbrokenKoreanWords(std::string_view text) {
  AttributeList attributes(pango_attr_list_new());
  size_t start = 0;
  // A space takes the newline's single byte, so offsets still fit the original text. Split has to
  // give an empty word between adjacent spaces, or start would drift.
  for (const std::string& word : Split(ReplaceAll(text, "\n", " "), ' ')) {
    if (HasScript(word, G_UNICODE_SCRIPT_HANGUL)) {
      PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
      unbroken->start_index = start;
      // Pango counts in UTF-8 bytes: two words of one and two Hangul syllables cover 0 to 3 and 4
      // to 10.
      unbroken->end_index = start + word.size();
      // The list takes ownership of the attribute.
      pango_attr_list_insert(attributes.get(), unbroken);
    }
    start += word.size() + 1;
  }
  return attributes;
}

// A context that draws with that font on a clear mask of its own. Its y runs down.
Cairo NewMask(Vec2i size, cairo_font_face_t* face, float fontSize) {
  // The context holds its own reference to the surface, so the temporary owner may let go here.
  Cairo cairo(cairo_create(Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y)).get()));
  cairo_set_font_face(cairo.get(), face);
  cairo_set_font_size(cairo.get(), fontSize);
  cairo_set_font_options(cairo.get(), Unhinted().get());
  return cairo;
}

Picture ToPicture(cairo_surface_t* mask) {
  cairo_surface_flush(mask);
  Picture picture(cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask));
  const unsigned char* row = cairo_image_surface_get_data(mask);
  // Cairo's first row is the top one and goes to the picture's highest y. Rows are a stride apart,
  // which can be more than the width.
  for (int y = picture.height - 1; y >= 0; --y, row += cairo_image_surface_get_stride(mask)) {
    for (int x = 0; x < picture.width; ++x) picture.At(x, y) = {255, 255, 255, row[x]};
  }
  return picture;
}

}  // namespace

class PangoText::Fonts {
 public:
  Fonts() {
    pango_cairo_context_set_font_options(context_.get(), Unhinted().get());
    // Rounding to whole pixels at the shaping size would leave steps of a hundredth of an em in
    // the scaled result.
    pango_context_set_round_glyph_positions(context_.get(), false);
  }

  OwnedObject<PangoLayout> LayOut(const Paragraph& paragraph) const {
    // A repaired, null-terminated copy: HasScript needs valid UTF-8, and the length of -1 below
    // needs the terminator.
    const Owned<char, g_free> text(g_utf8_make_valid(paragraph.text.data(), paragraph.text.size()));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(),
                                      ChooseFamilies(text.get(), paragraph.language, paragraph.weight).c_str());
    const bool isBold = paragraph.weight == FontWeight::Bold;
    pango_font_description_set_weight(font.get(), isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so the desktop's resolution setting does not change the
    // layout.
    pango_font_description_set_absolute_size(font.get(), kPangoUnitsPerEm);
    pango_context_set_language(context_.get(), pango_language_from_string(paragraph.language.c_str()));

    OwnedObject<PangoLayout> layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.get(), -1);
    pango_layout_set_attributes(layout.get(), UnbrokenKoreanWords(text.get()).get());
    // The wrap width is in ems: 12.5 becomes 1250 pixels, or 1280000 Pango units. Without this
    // call lines break only where the text does.
    if (paragraph.wrapWidth > 0) pango_layout_set_width(layout.get(), paragraph.wrapWidth * kPangoUnitsPerEm);
    return layout;
  }

  // The width so far is also the pen position: advances of 0.6 and 0.5 put the second glyph at 0.6
  // and end at 1.1.
  ShapedLine Read(const PangoLayoutLine& line) {
    ShapedLine shaped;
    for (const GSList* link = line.runs; link; link = link->next) {
      const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
      const int font = run.item->analysis.font ? NumberOf(run.item->analysis.font) : -1;
      for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
        // Empty and unknown glyphs are left out of the list, but their advance still counts below.
        const bool isDrawn = font >= 0 && glyph.glyph != PANGO_GLYPH_EMPTY && !(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
        // Pango's y runs down and the shaped line's runs up, hence the sign.
        const Vec2 offset = Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) / kPangoUnitsPerEm;
        if (isDrawn) shaped.glyphs.push_back({{font, glyph.glyph}, Vec2(shaped.width, 0) + offset});
        shaped.width += glyph.geometry.width / kPangoUnitsPerEm;
      }
    }
    return shaped;
  }

  cairo_font_face_t* Face(int number) const { return faces_.at(number).get(); }

 private:
  using FontFace = Owned<cairo_font_face_t, cairo_font_face_destroy>;

  int NumberOf(PangoFont* font) {
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    // Faces are compared by address. The table keeps a reference to each, so no address is reused,
    // and entries are never removed, so numbers stay good. A new face gets the old size as its
    // number.
    const int number = std::ranges::find(faces_, face, &FontFace::get) - faces_.begin();
    if (number == std::ssize(faces_)) faces_.emplace_back(cairo_font_face_reference(face));
    return number;
  }

  // Has to be declared before the context, which is made from it.
  OwnedObject<PangoFontMap> map_{pango_cairo_font_map_new()};
  OwnedObject<PangoContext> context_{pango_font_map_create_context(map_.get())};
  std::vector<FontFace> faces_;
};

PangoText::PangoText() = default;
PangoText::~PangoText() = default;

std::vector<ShapedLine> PangoText::Shape(const Paragraph& paragraph) {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  const OwnedObject<PangoLayout> layout = fonts_->LayOut(paragraph);
  std::vector<ShapedLine> lines;
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
    lines.push_back(fonts_->Read(*static_cast<const PangoLayoutLine*>(link->data)));
  }
  return lines;
}

GlyphPicture PangoText::Rasterize(const GlyphRequest& request) {
  cairo_font_face_t* face = fonts_->Face(request.glyph.font);

  cairo_glyph_t glyph{request.glyph.index, 0, 0};
  cairo_text_extents_t ink;
  // Measuring draws nothing, so a mask of one pixel will do.
  cairo_glyph_extents(NewMask(Vec2i(1), face, request.size).get(), &glyph, 1, &ink);
  // A glyph without ink, such as a space, gives an empty picture.
  if (ink.width <= 0) return {};

  // A clear pixel all round lets the edge be sampled smoothly.
  const float margin = request.spread + 1;
  const Vec2 inkCorner(ink.x_bearing + request.shift, ink.y_bearing);
  const Vec2i topLeft = glm::floor(inkCorner - margin);
  // Rounding outward keeps all the ink. With ink from (1.25, -10), 6 by 10 in size, and a margin
  // of 1, the corners are (0, -11) and (9, 1), so the size is 9 by 12.
  const Vec2i size = Vec2i(glm::ceil(inkCorner + Vec2(ink.width, ink.height) + margin)) - topLeft;

  const Cairo cairo = NewMask(size, face, request.size);
  // Puts the glyph's origin where topLeft falls on the mask's pixel (0, 0).
  glyph.x = request.shift - topLeft.x;
  glyph.y = -topLeft.y;
  cairo_glyph_path(cairo.get(), &glyph, 1);
  // The path is kept for the stroke that may follow.
  cairo_fill_preserve(cairo.get());
  if (request.spread > 0) {
    // A stroke lies half inside the outline, where the fill already is, so twice the spread
    // reaches out by the spread.
    cairo_set_line_width(cairo.get(), 2 * request.spread);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo.get());
  }
  // The offset is the picture's lower left corner from the origin, with y up: a top of -11 and a
  // height of 12 give -1.
  return {ToPicture(cairo_get_target(cairo.get())), {topLeft.x, -topLeft.y - size.y}};
}

}  // namespace host
