/*
 * Turns short model texts into voxels with Sculpt and checks the grid, the colours and the wording
 * of faults. The tests put kColors in front of their own text, which gives them a red, a blue and
 * a letter for each. Front flattens the result into rows of letters, so that a drawing case is
 * just a text and the picture it should give. Tests that depend on depth or on the position in
 * space look at the grid itself.
 */
#include "bake/sculpt/sculpt.h"

#include <gmock/gmock.h>

#include "voxel/grid/painting_grid.h"

namespace bake {
namespace {

using engine::Color8;
using engine::Vec3i;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kColors = "colors red=c04040 blue=4040c0\nkey r=red b=blue\n";

// The model from the front, top row first. Shades of red are "+" and "-".
std::string Front(const std::string& text) {
  const Sculpture model = Sculpt(kColors + text);
  const auto face = VoxelEngine2::PaintingGrid::FrontOf(model.grid);
  std::string rows;
  // y points up, so the top row comes from the highest y. A space separates the rows.
  for (int y = face.Size().y - 1; y >= 0; --y) {
    for (int x = 0; x < face.Size().x; ++x) {
      const auto* block = face.At({x, y, 0});
      const Color8 color = block ? Color8::From(model.colors[block->colorIndex]) : Color8{};
      // Blue is tested first, because its red channel of 40 would otherwise pass for a dark red. A
      // shaded blue has no letter of its own, so the cases shade nothing but red.
      rows += !block ? '.' : color.b == 0xc0 ? 'b' : color.r == 0xc0 ? 'r' : color.r > 0xc0 ? '+' : '-';
    }
    if (y > 0) rows += ' ';
  }
  return rows;
}

TEST(Sculpt, DrawsShapesAndAppliesModifiers) {
  // "~2" runs from -2 to 2, five cells, and pictures start at the leftmost filled cell. In "at
  // 2,0,0 scale -1,1,1" the r stays at x 2 and the b flips from 1 to -1 and lands on 1; with the
  // box at 4 that reads "br.r". In "over red box none 1..2" the blue cell at 1 survives, since
  // only red ones are cleared.
  const std::pair<std::string, std::string> cases[] = {
      {"box red 1..3 0..1 0  # a comment", "rrr rrr"},
      {"ball red ~2 ~2 ~2", ".rrr. rrrrr rrrrr rrrrr .rrr."},
      {"dome red ~2 0..1 ~2", ".rrr. rrrrr"},
      {"box red ~2 0..2 0 taper 0", "..r.. .rrr. rrrrr"},
      {"cylinder red 0..2 ~2 ~2 along -x taper 0", "..r .rr rrr .rr ..r"},
      {"ring red ~2 ~2 0 along z", ".rrr. r...r r...r r...r .rrr."},
      {"line red 0,0,0 2,2,0 4,2,0", "..rrr .r... r...."},
      {"prism red 0 0,0 2,0 0,2", "r.. rr. rrr"},
      {"lathe red 2,0 0,2", "..r.. .rrr. rrrrr"},
      {"pixels 0 0 0 {\nrb.\n..b\n}", "rb. ..b"},
      {"mirror x pixels 1 0 0 rb", "br.rb"},
      {"repeat 2 0,1,0 at 0,0,0 3,0,0 box red 0 0 0", "r..r r..r"},
      {"turn z 90 pixels 0 0 0 rrb", "b r r"},
      {"around z 4 box red 1 0 0", ".r. r.r .r."},
      {"at 2,0,0 scale -1,1,1 pixels 0 0 0 rb\nbox red 4 0 0", "br.r"},
      {"part dot box red 0 0 0\nuse dot\nswap red=blue at 1,0,0 use dot", "rb"},
      {"box red ~1 ~1 ~1\nbox none 0 0..9 *", "r.r r.r rrr"},
      {"pixels 0 0 0 r.b\npaint box red * * *", "r.r"},
      {"pixels 0 0 0 r.b\nover none box blue 0..2 0 0", "rbb"},
      {"pixels 0 0 0 rbr\nover red box none 1..2 * *", "rb"},
      {"box red ~2 ~2 ~2\nshade red", "++++r rrrr- rrrr- rrrr- -----"},
      {"box red ~1 ~1 0\nbox blue 2 ~1 0\noutline red", "---b -rrb ---b"},
  };
  for (const auto& [text, picture] : cases) EXPECT_EQ(Front(text), picture) << text;
}

TEST(Sculpt, PaintsOnlyTheSurfaceThatIsSeenFromASide) {
  const Sculpture model = Sculpt(kColors + "box red 5 -2 3..5\nfrom back box blue * * *");
  // The origin is the lowest corner of the model in the coordinates of its text, and the grid
  // starts counting there. Seen from the back only the cell at z 5 shows, so index 2 alone turns
  // blue, the second colour declared.
  EXPECT_EQ(model.origin, Vec3i(5, -2, 3));
  ASSERT_EQ(model.grid.Size(), Vec3i(1, 1, 3));
  EXPECT_EQ(model.grid.ColorIndexAt({0, 0, 0}), 0);
  EXPECT_EQ(model.grid.ColorIndexAt({0, 0, 1}), 0);
  EXPECT_EQ(model.grid.ColorIndexAt({0, 0, 2}), 1);
}

TEST(Sculpt, ReachesTheLargestSizeOfAVoxFile) {
  // From -200 to 55 are 256 cells. The limit is on the extent, so it does not matter that the
  // model grows towards negative coordinates after its first voxel.
  EXPECT_EQ(Sculpt(kColors + "box red 0 0 0\nbox blue -200..55 0 0").grid.Size(), Vec3i(256, 1, 1));
}

TEST(Sculpt, NamesTheLineAndTheFault) {
  // 0..256 are 257 cells, one too many. "* * *" is refused for a box that adds voxels, but
  // accepted for one that clears them; that case fails afterwards, because nothing is left.
  const std::pair<std::string, std::string> cases[] = {
      {"blob red 0 0 0", "line 3: unknown word \"blob\""},
      {"mirror x {\nbox pink 0 0 0\n}", "line 4: unknown colour \"pink\""},
      {"box red 0 0", "line 3: the line ends too early"},
      {"box red 0 0 0 0", "line 3: expected the end of the line"},
      {"box red 0 nan 0", "line 3: expected a number"},
      {"line red 0,0 1,1", "line 3: expected x,y,z"},
      {"colors pink=ff", "line 3: expected a colour"},
      {"pixels 0 0 0 rx", "line 3: the key lacks the letter \"x\""},
      {"paint {", "line 3: this \"{\" is never closed"},
      {"}", "line 3: this \"}\" closes nothing"},
      {"part loop use loop\nuse loop", "uses itself"},
      {"box red 0..256 0 0", "line 3: the model grows beyond 256 cells"},
      {"box red * * *", "line 3: the shape is too large"},
      {"box red 0 0 0\nbox none * * *", "no voxel"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { Sculpt(kColors + text); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault))) << text;
  }
}

}  // namespace
}  // namespace bake
