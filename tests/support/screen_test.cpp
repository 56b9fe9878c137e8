/*
 * Gives the engine a graphics device and a text engine, and captures its screen as pictures to
 * check or to save as PNG files.
 */
#include "support/screen_test.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/rendering/renderer.h"

using namespace engine;

void ScreenTest::Configure(Platform& platform) {
  platform.graphics = &window.Device();
  platform.text = &textEngine;
}

void ScreenTest::TearDown() {
  // Comes before the base's TearDown, which prints the log only if the test has failed by then.
  EXPECT_FALSE(WasLogged("does not compile"));
  EngineTest::TearDown();
}

Picture ScreenTest::Shoot() {
  Picture picture = Renderer::CaptureScreen();
  if (const char* folder = std::getenv("ORVELLA_SHOTS")) {
    // A parameterized test's name holds slashes, which would act as folders: the first shot of
    // "Draws/0" goes to Draws_0_1.png.
    const std::string test = ReplaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "_");
    Save(picture, std::filesystem::path(folder) / fmt::format("{}_{}.png", test, ++shotCount_));
  }
  return picture;
}

void ScreenTest::Save(const Picture& picture, const std::filesystem::path& file) {
  EXPECT_TRUE(WriteFile(file, EncodePng(picture))) << file;
}

void engine::PrintTo(Color8 color, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(Color color, std::ostream* out) { PrintTo(Color8::From(color), out); }
