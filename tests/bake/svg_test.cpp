/*
 * Renders small SVG files to pictures and checks orientation, alpha and the refusal of files that
 * are no drawing, state no size or are too large.
 */
#include "bake/art/svg.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace bake {
namespace {

using engine::Color8;

engine::Picture Render(const std::string& svg) {
  const TemporaryFolder folder;
  return RenderSvg(folder.Write("picture.svg", svg));
}

TEST(Svg, IsDrawnUprightWithStraightAlphaAndNoDarkFringe) {
  const engine::Picture picture = Render(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4">
      <rect width="2" height="2" fill="#ff00ff" opacity="0.4"/></svg>)");
  ASSERT_EQ(picture.width, 6);
  ASSERT_EQ(picture.height, 4);
  // Rows count from the bottom, so the upper left square is at y 3. The opacity gives 0.4 * 255 =
  // 102 and leaves the colour at full strength.
  EXPECT_EQ(picture.At(0, 3), (Color8{255, 0, 255, 102}));
  // Empty pixels carry the neighbouring colour, so that blending at the edge does not mix in
  // black.
  EXPECT_EQ(picture.At(5, 0), (Color8{255, 0, 255, 0}));
}

TEST(Svg, NeedsToBeADrawingOfAStatedSize) {
  EXPECT_ANY_THROW(Render("not a drawing"));
  EXPECT_ANY_THROW(Render(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)"));
  EXPECT_ANY_THROW(Render(R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="4"/>)"));
}

}  // namespace
}  // namespace bake
