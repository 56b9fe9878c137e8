#pragma once

#include <filesystem>

#include "engine/core/picture.h"
#include "host/gles/gl_window.h"
#include "host/text/pango_text.h"
#include "support/engine_test.h"

// A running engine that draws with the real device, with no display.
//
// To look at what a test draws, name a folder in ORVELLA_SHOTS: each Shoot then leaves a PNG file there.
class ScreenTest : public EngineTest {
 protected:
  // A fixture that overrides this must call it.
  void Configure(engine::Platform& platform) override;
  void TearDown() override;

  // The screen as it is now. A pixel of the picture is a screen point.
  engine::Picture Shoot();

  static void Save(const engine::Picture& picture, const std::filesystem::path& file);

  host::GlWindow window{{.isOffscreen = true}};
  host::PangoText textEngine;

 private:
  int shotCount_ = 0;
};

// Matches a colour whose red, green and blue each lie within a few steps of 255 of the expected one's.
MATCHER_P(LooksLike, expected, "") {
  const engine::Color difference = engine::Color(arg) - engine::Color(expected);
  return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= 4 / 255.0f;
}

namespace engine {

void PrintTo(Color8 color, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine
