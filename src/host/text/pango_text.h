#pragma once

#include <memory>

#include "engine/ui/text/text_engine.h"

namespace host {

// Sets text with Pango and draws glyphs with Cairo, in Quicksand with the Noto fonts behind it.
class PangoText : public engine::TextEngine {
 public:
  PangoText();
  ~PangoText() override;

  std::vector<engine::ShapedLine> Shape(const engine::Paragraph& paragraph) override;
  engine::GlyphPicture Rasterize(const engine::GlyphRequest& request) override;

 private:
  class Fonts;
  // Made with the first text, since finding the system's fonts takes a moment.
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace host
