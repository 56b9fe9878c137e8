/*
 * Renders interface trees and checks the colour of single pixels or the number of matching pixels
 * in a region. The fixture adds a camera with a pale background, so a spot that looks like kPaper
 * is one that nothing covers. A test builds its objects, takes a picture with Shoot and compares
 * it through LooksLike, with y counted upwards from the bottom as in the interface itself. Several
 * tests change the same label, image or button between two pictures, so their steps build on each
 * other.
 */
#include "engine/input/input.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/light.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shapes.h"
#include "engine/rendering/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/opacity.h"
#include "engine/ui/overlay.h"
#include "support/interface_nodes.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Color kPaper = Color::Hex(0xFBF8FF);

Node Words(Rect rect, std::string text, TextStyle style, Color color = kBlack) {
  return Area("words", rect).With<Label>([=](Label& label) {
    label.SetText(text);
    label.style = style;
    label.color = color;
  });
}

// Draws a white disc whose rim is softened over about a pixel: alpha is the radius minus the
// distance from the centre, which lies at (size - 1) / 2 because pixels have whole coordinates
// from 0. The result can fall far outside 0 to 1, about -26 at the corner of a 128 disc, so
// Color8::From has to limit it.
std::shared_ptr<Sprite> Disc(int size) {
  Picture picture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      picture.At(x, y) = Color8::From(kWhite.WithAlpha(size / 2 - glm::length(Vec2(x, y) - (size - 1) / 2.0f)));
    }
  }
  return std::make_shared<Sprite>(std::move(picture));
}

// The lower bounds are included and the upper ones left out, so a region filled with one colour
// gives exactly its width times its height, which the checks against kPaper rely on.
int CountPixels(const Picture& picture, Rect rect, Color color) {
  int count = 0;
  for (int y = rect.min.y; y < rect.max.y; ++y) {
    for (int x = rect.min.x; x < rect.max.x; ++x) count += testing::Value(picture.At(x, y), LooksLike(color));
  }
  return count;
}

class InterfacePicture : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Node("camera").Position({0, 0, -10}).With<Camera>([](Camera& camera) { camera.background = kPaper; }).Instantiate();
  }
};

TEST_F(InterfacePicture, AMeshCanvasesAListAndManyScriptsShowTogether) {
  Node("sun").Rotation({50, -20, 0}).With<Light>().Instantiate();
  ShapeNode(Shape::Cube).Position({0, 4.3f, 0}).Rotation({-25, 35, 0}).Scale(1.3f).Instantiate();

  const char* const kSentences[] = {
      "ระบายสีตามตัวเลขให้ครบทุกช่องเพื่อสร้างโมเดลที่สวยงาม", "番号に合わせて、すべてのブロックを塗りましょう。",
      "Раскрасьте все 120 кубиков по номерам",       "Tô màu tất cả các khối theo số để hoàn thành",
      "숫자에 맞춰 모든 블록을 색칠하세요",          "Colour every block by its number"};
  std::vector<Node> rows;
  for (const char* sentence : kSentences) {
    rows.push_back(Box("row", {}, Color::Hex(0xFFD9E4)).Add(Words({}, sentence, {.size = 52, .wraps = true}).Fill(10)));
  }
  SceneObject& root = ShowInterface(
      OwnSorting(Box("popup", {{700, 1000}, {1000, 1300}}, kBlue), 2)
          .Add(Words({{0, 0}, {300, 300}}, "Play 45%",
                     {.size = 60, .weight = FontWeight::Bold, .outlineColor = kRed, .outlineWidth = 5}, kWhite)),
      OwnSorting(Area("window", {{0, 0}, {1080, 1920}}), 1)
          .Add(Scroller("list", {{100, 300}, {800, 1350}}, {700, 1190}, rows)));
  GridLayout& grid = root.Child("window/list/content").Add<GridLayout>();
  // Six rows of 190 with five gaps of 10 make 1190, the height given to the content, of which the
  // view shows 1050.
  grid.cellSize = {700, 190};
  grid.spacing = {0, 10};
  RunFrames();
  Overlay::Label({{20, 1800}, {200, 1900}}, "FPS: 60.0", 40, kGreen);

  const Picture picture = Shoot();
  EXPECT_LT(picture.At(480, 1670).g + 20, picture.At(630, 1700).g) << "a shaded and a lit face";
  EXPECT_THAT(picture.At(630, 1700), testing::Not(LooksLike(kPaper)));
  // This point lies in the popup and also in the second row, which spans 960 to 1150, so it tells
  // which canvas is in front: order 2 beats order 1.
  EXPECT_THAT(picture.At(750, 1020), LooksLike(kBlue)) << "the higher canvas, though it comes first";
  EXPECT_THAT(picture.At(105, 305), LooksLike(Color::Hex(0xFFD9E4)));
  // The sixth row spans 160 to 350 while the view ends at 300, so without the clip its pink would
  // reach into this region.
  EXPECT_EQ(CountPixels(picture, {{100, 150}, {800, 300}}, kPaper), 700 * 150) << "the last row is clipped";
  for (int row = 0; row < 5; ++row) {
    const float top = 1350 - 200 * row;
    // The region stops at x = 700 because the popup covers the rows from there on.
    EXPECT_GT(CountPixels(picture, {{100, top - 190}, {700, top}}, kBlack), 1000) << kSentences[row];
  }
  EXPECT_EQ(CountPixels(picture, {{0, 300}, {100, 1350}}, kPaper), 100 * 1050) << "the texts wrap";
  EXPECT_GT(CountPixels(picture, {{700, 1000}, {1000, 1300}}, kRed), 1000);
  EXPECT_GT(CountPixels(picture, {{20, 1840}, {250, 1900}}, kGreen), 100);
}

TEST_F(InterfacePicture, TextIsAsSharpInASmallWindowAsTextOfThatSize) {
  Label& label = ShowInterface(Words({{0, 0}, {400, 200}}, "Gallery 123", {.size = 48})).Require<Label>("words");
  // The canvas is 1080 units wide, so on 540 pixels a text of size 48 comes out at 24. The label
  // is then really set to 24 in a box of half the size and shot again; equal pixels mean that
  // glyphs are made for their final size on the screen.
  const Picture inSmallWindow = Renderer::CaptureScreen({540, 960});
  label.style.size = 24;
  label.Object().Rectangle().SetOffsets({0, 0}, {200, 100});
  const Picture small = Shoot();
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_THAT(inSmallWindow.At(x, y), LooksLike(small.At(x, y))) << x << ", " << y;
  }
}

TEST_F(InterfacePicture, ImagesAreFilledSlicedAndFitted) {
  Image& image = ShowInterface(Box("image", {{0, 0}, {400, 200}}, kRed)).Require<Image>("image");
  // Clockwise from the top right.
  const auto shownAt = [&](Vec2i inset) {
    const Picture picture = Shoot();
    std::string shown;
    for (const Vec2i side : {Vec2i(1, 1), Vec2i(1, -1), Vec2i(-1, -1), Vec2i(-1, 1)}) {
      // The inset is measured inwards from each corner: (20, 20) on the 400 by 200 image probes
      // (380, 180), (380, 20), (20, 20) and (20, 180).
      const Vec2i point = Vec2i(200, 100) + side * (Vec2i(200, 100) - inset);
      shown += testing::Value(picture.At(point.x, point.y), LooksLike(kRed)) ? '#' : '.';
    }
    return shown;
  };
  // Whole ignores the amount, so 0 still shows everything. Horizontal fills from the left,
  // Vertical from the bottom and Radial clockwise from the top, which is why a quarter covers the
  // top right corner.
  for (const auto& [fill, amount, expected] : {std::tuple{Fill::Whole, 0.0f, "####"},
                                               {Fill::Horizontal, 0.5f, "..##"},
                                               {Fill::Vertical, 0.5f, ".##."},
                                               {Fill::Radial, 0.25f, "#..."},
                                               {Fill::Radial, 0.75f, "###."},
                                               {Fill::Radial, 1.0f, "####"}}) {
    image.fill = fill;
    image.fillAmount = amount;
    EXPECT_EQ(shownAt({20, 20}), expected);
  }

  image.sprite = Disc(128);
  // The disc is stretched to an ellipse with half axes of 200 and 100. A point at inset 20 lies at
  // (0.9, 0.8) of them, which is outside; at inset 80 it lies at (0.6, 0.2), inside.
  EXPECT_EQ(shownAt({20, 20}), "....");
  EXPECT_EQ(shownAt({80, 80}), "####");
  image.slicing = {.border = 64, .cornerSize = 40};
  // Each corner now holds a quarter disc with a radius of 40. At inset 20 the point is about 28
  // from the centre of that arc and is covered; at inset 8 it is about 45 away and is not.
  EXPECT_EQ(shownAt({20, 20}), "####");
  EXPECT_EQ(shownAt({8, 8}), "....");
  image.slicing = {};
  image.keepsAspect = true;
  // With its aspect kept, the disc is a circle of radius 100 in the middle of the image, and the
  // points 120 to either side miss it.
  EXPECT_EQ(shownAt({80, 80}), "....");
}

TEST_F(InterfacePicture, OpacityAndMaterialsChangeTheColour) {
  const auto half = [](Opacity& opacity) { opacity.alpha = 0.5f; };
  ShowInterface(
      Area("group", {}).With<Opacity>(half).Add(Box("faint", {{0, 0}, {100, 100}}, kBlack).With<Opacity>(half)),
      Box("grey", {{100, 0}, {200, 100}}, kGreen).With<Image>([](Image& image) {
        image.material = Material::Of(shaders::kInterfaceGrey);
      }));
  const Picture picture = Shoot();
  // The opacities of parent and child multiply to 0.25, so black leaves three quarters of the
  // background.
  EXPECT_THAT(picture.At(50, 50), LooksLike(kPaper * 0.75f));
  // The weight that green has in the common luma formula.
  EXPECT_THAT(picture.At(150, 50), LooksLike(Color::Grey(0.587f)));
}

TEST_F(InterfacePicture, AHeldButtonLooksSmallerYetKeepsItsScaleAndItsEdge) {
  Button& button = ShowInterface(Box("button", {{0, 0}, {400, 400}}, kRed).With<Button>()).Require<Button>("button");
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Input::FeedTouch(0, TouchPhase::Began, {3, 200});
  RunSeconds(0.2f);
  // The touch is 3 units from the left edge, and the held button is drawn small enough to uncover
  // that pixel. The shrinking must not go through LocalScale, which is checked next.
  EXPECT_THAT(Shoot().At(3, 200), LooksLike(kPaper));
  EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
  Input::FeedTouch(0, TouchPhase::Ended, {3, 200});
  RunSeconds(0.3f);
  EXPECT_THAT(Shoot().At(3, 200), LooksLike(kRed));
  // The release was outside the shrunken drawing and still clicked, so touches are tested against
  // the full rectangle.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
