/*
 * Follows text from shaping to painted geometry, with PangoText as the text service of the
 * platform. Shape splits a string into lines of glyphs, Rasterize turns a glyph into pixels, and a
 * label ends up as vertices in batches. The shaping tests call the service directly, while the
 * others go through TextBlock or Label. Paint collects the geometry without rendering a picture.
 */
#include <set>

#include "engine/rendering/flat_geometry.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/text/text_block.h"
#include "host/text/pango_text.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

using namespace engine;

namespace {

class TextTest : public EngineTest {
 protected:
  // The platform gets a bare pointer to a member of the fixture, so the member must live for as
  // long as the engine shapes text.
  void Configure(Platform& platform) override { platform.text = &text; }

  static FlatGeometry Paint() {
    FlatGeometry geometry;
    FlatGeometry::source(geometry);
    return geometry;
  }

  static Label& ShowLabel(std::string words) {
    Label& label = ShowInterface(Area("label", {{100, 100}, {900, 300}}).With<Label>()).Require<Label>("label");
    label.SetText(std::move(words));
    return label;
  }

  host::PangoText text;
};

TEST_F(TextTest, ScriptsWithAndWithoutSpacesWrap) {
  for (const auto& [language, words] : {std::pair{"ru", "Раскрасьте все кубики по номерам"},
                                        {"th", "ระบายสีตามตัวเลขให้ครบทุกช่องเพื่อสร้างโมเดล"},
                                        {"ja", "番号に合わせてすべてのブロックを塗りましょう"}}) {
    SCOPED_TRACE(language);
    // The Thai and Japanese samples contain no spaces, so breaking at spaces alone would leave
    // them on one line.
    const std::vector<ShapedLine> lines = text.Shape({.text = words, .language = language, .wrapWidth = 8});
    EXPECT_GT(lines.size(), 1u);
    for (const ShapedLine& line : lines) EXPECT_LE(line.width, 8);
  }
}

TEST_F(TextTest, KoreanBreaksBetweenWordsOnly) {
  const std::vector<ShapedLine> lines = text.Shape({.text = "블록을 색칠하세요", .language = "ko", .wrapWidth = 6});
  ASSERT_EQ(lines.size(), 2u);
  // The second word has five syllables; a break inside it would leave fewer of them on this line.
  EXPECT_EQ(lines[1].glyphs.size(), 5u);
}

TEST_F(TextTest, TheLanguageChoosesTheFormOfAHanCharacter) {
  std::set<std::vector<Color8>> forms;
  for (const char* language : {"ja", "zh-CN", "zh-TW"}) {
    // Pixels are compared instead of glyph ids, as different ids could still draw the same shape.
    forms.insert(text.Rasterize({text.Shape({"骨", language}).at(0).glyphs.at(0).id, 48}).picture.pixels);
  }
  EXPECT_EQ(forms.size(), 3u);
}

TEST_F(TextTest, VietnameseAndRussianEachKeepToOneFont) {
  for (const char* words : {"Tô màu được những khối ở đây", "Уровень 12 OK"}) {
    std::set<int> fonts;
    // Both texts are shaped as English, so the choice of font has to follow from the letters. The
    // second mixes Cyrillic, digits and Latin, which a choice made letter by letter could spread
    // over several fonts.
    const std::vector<ShapedLine> lines = text.Shape({words, "en"});
    for (const ShapedGlyph& glyph : lines.at(0).glyphs) fonts.insert(glyph.id.font);
    EXPECT_EQ(fonts.size(), 1u) << words;
  }
}

TEST_F(TextTest, TextShrinksOnlyAsFarAsItMustAndMay) {
  const auto width = [](float room) {
    return TextBlock("Watch a video", {.size = 60, .smallestSize = 30}, {room, 70}).Size().x;
  };
  // A room of 0 sets no limit, so this is the width at the full size of 60.
  const float full = width(0);
  EXPECT_EQ(width(full), full);
  EXPECT_NEAR(width(full * 0.75f), full * 0.73f, full * 0.025f);
  // Even the smallest size does not fit into 10, so the text stops at 30 of 60, half its width,
  // and sticks out.
  EXPECT_FLOAT_EQ(width(10), full / 2);
}

TEST_F(TextTest, AFittedLabelFollowsItsTextEvenWhenThatIsNotValid) {
  Label& label = ShowLabel("All");
  label.Object().Add<SizeFitter>().fitsWidth = true;
  RunFrames();
  const Vec2 size = label.Object().Rectangle().Size();
  EXPECT_THAT(size.x, testing::AllOf(testing::Gt(30), testing::Lt(70)));
  // The height is not fitted and stays as ShowLabel set it, 300 - 100.
  EXPECT_EQ(size.y, 200);
  // The byte 0xff cannot occur in UTF-8, yet the rest of the text must still be measured.
  label.SetText("Animals \xff");
  RunFrames();
  EXPECT_GT(label.Object().Rectangle().Size().x, 2 * size.x);
}

TEST_F(TextTest, EndlessNewTextsAndSizesDoNotPileUp) {
  Label& label = ShowLabel("00:00");
  // Weak pointers watch the cached lines and the glyph page without keeping them alive, so they
  // expire once the caches let go.
  const std::weak_ptr firstLines = ShapeCache::Shared().Shape({"the first"});
  const std::weak_ptr firstPage = Paint().batches.at(0).style.texture;
  for (int tick = 0; tick < 1200; ++tick) {
    label.SetText(std::to_string(tick));
    // Text and size both change with every tick, from 60 up to 119.95, so no earlier entry fits
    // again and the caches have to drop old ones.
    label.style.size = 60 + tick / 20.0f;
    ASSERT_FALSE(Paint().batches.empty());
  }
  EXPECT_TRUE(firstLines.expired());
  EXPECT_TRUE(firstPage.expired());
}

TEST_F(TextTest, LabelsShareABatchAndWhatCannotBeSeenAddsNothing) {
  ShowLabel("One");
  ShowLabel("Two").style.outlineColor = kBlack;
  // Counted with the two visible labels, one of them outlined. The transparent label, the one
  // moved 5000 up and the transparent box must add nothing to it.
  const size_t vertices = Paint().vertices.size();
  ShowLabel("Clear").color = kTransparent;
  ShowLabel("Away").Object().SetLocalPosition({0, 5000, 0});
  ShowInterface(Box("mask", {{0, 0}, {1080, 1920}}, kTransparent));
  EXPECT_EQ(Paint().batches.size(), 1u);
  EXPECT_EQ(Paint().vertices.size(), vertices);
}

}  // namespace
