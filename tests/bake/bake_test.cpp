/*
 * Bakes small content folders and reads the results back: the table file, pictures, voxel files
 * and cell files. BakeTest's constructor lays down content that bakes without fault; a test then
 * adds or spoils sources in `content`, calls Run and looks at `out`, a folder inside `build`.
 * Tables and Files turn that output into values to compare. The checks of the shipped models stand
 * apart: they bake nothing, but load the models of ORVELLA_CONTENT and work out whether each fits
 * its camera and the screen.
 */
#include "bake/bake.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "bake/bake_error.h"
#include "bake/models/model.h"
#include "bake/sources.h"
#include "bake/tables/camera_row.h"
#include "data/tables/data_reader.h"
#include "data/tables/table.h"
#include "engine/core/picture.h"
#include "engine/core/text.h"
#include "support/temporary_folder.h"
#include "voxel/file/vox_writer.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/grid/painting_grid.h"

namespace bake {
namespace {

using namespace engine;
using namespace VoxelEngine2;
using namespace testing;
namespace fs = std::filesystem;

// The fixture copies its texts from here, so a change to the shipped texts reaches the tests with
// made-up models as well.
const fs::path kShipped = ORVELLA_CONTENT;

// A row of cells in that many colours.
std::string Rainbow(int colors) {
  std::string text;
  // For i = 10 this adds "colors c10=00000a" and "box c10 10 0 0". Only the blue channel counts
  // up, so the colours stay distinct and six digits long up to 256 of them.
  for (int i = 0; i < colors; ++i) text += fmt::format("colors c{0}=0000{0:02x}\nbox c{0} {0} 0 0\n", i);
  return text;
}

class BakeTest : public Test {
 protected:
  BakeTest() {
    // This model sits right at the limit: the catalogue test counts 19 cells in it, and a model of
    // 20 colours is refused.
    content.Write("models/plain.model", Rainbow(kMostFaceColors));
    // A bake fails if a template shows a text that the table lacks, so even the smallest content
    // needs the full set of texts.
    fs::copy(kShipped / "texts", content / "texts");
  }

  void Run() const { Bake(content.Path(), out); }

  // Header and rows come from one reader, so the header has to be read first. It must carry the
  // build ID of the Table type that this test was compiled with.
  table::Table Tables() const {
    const std::string bytes = ReadSource(out / "Config.bytes");
    quillet::ByteStream stream{bytes};
    quillet::DataReader reader(stream);
    EXPECT_EQ(reader.ReadHeader(table::Table::GetBuildID()), quillet::FileState::OK);
    table::Table tables;
    table::Table::Deserialize(tables, reader);
    return tables;
  }

  // Takes in the whole build folder and not just `out`, so anything that a failed bake leaves
  // beside its output shows up as a difference.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const fs::path& file : SourcesIn(build.Path())) files[file] = ReadSource(file);
    return files;
  }

  TemporaryFolder content;
  TemporaryFolder build;
  // Members are initialised in the order of their declaration, so `build` has to stand above this
  // one.
  fs::path out = build / "resources";
};

TEST_F(BakeTest, ABadSourceIsNamedInOneLineAndLeavesTheOutputAlone) {
  const std::string size = SizeChunk({1, 1, 1});
  const std::string voxel = VoxelsChunk(std::vector<FileVoxel>(1));
  const std::string colors = ColorsChunk({});
  const std::string sound = VoxFile(size + voxel + colors);
  // The first cases leave out one chunk each or cut the file in half. Those that hold `sound` are
  // refused for their names alone: plain.vox clashes with plain.model, a comma would split the
  // lists of names in the tables, and a lone e9 byte is not UTF-8.
  const struct {
    std::string file, bytes, reason;
  } cases[] = {
      {"models/bad.vox", VoxFile(voxel + colors), "no \"SIZE\""},
      {"models/bad.vox", VoxFile(size + voxel), "no \"RGBA\""},
      {"models/bad.vox", VoxFile(size + colors), "no voxel"},
      {"models/bad.vox", sound.substr(0, sound.size() / 2), ""},
      {"models/bad.model", Rainbow(20), "20 colours"},
      {"models/bad.model", "\nbox", "line 2"},
      {"models/plain.vox", sound, "same name"},
      {"models/a,b.vox", sound, "comma"},
      {"models/caf\xe9.vox", sound, "UTF-8"},
      {"models/plain .vox", sound, "space"},
      {"texts/zz.json", R"({"Hello": {"c_english": "Hello"}})", "\"Hello\" lacks c_portuguese"},
      {"texts/zz.json", R"({"All": {}})", "is in catalogue.json too"},
      {"texts/zz.json", "{\n", "parse error"},
      {"tables/catalogue.json", R"({"locked": ["ghost"]})", "no model \"ghost\""},
      {"tables/catalogue.json", R"({"categories": [{"name": "Ghosts"}]})", "no text \"Ghosts\""},
      {"tables/catalogue.json", R"({"days": [["plain", "plain"]]})", "listed twice"},
  };
  Run();
  const auto before = Files();
  // Each bad file is removed again after its bake, so that the next case fails for its own reason
  // and not for an earlier one.
  for (const auto& [file, bytes, reason] : cases) {
    const fs::path path = content.Write(file, bytes);
    const auto isItsLine = AllOf(StartsWith(path.string() + ": "), HasSubstr(reason), Not(HasSubstr("\n")));
    EXPECT_THAT([&] { Run(); }, ThrowsMessage<BakeError>(isItsLine));
    fs::remove(path);
  }
  EXPECT_TRUE(Files() == before);
}

TEST_F(BakeTest, ASceneIsDrawnWithItsModelsAndMustPlaceThemAll) {
  content.Write("models/post.model", "colors red=ff0000\nbox red ~2 0..9 ~2");
  content.Write("tables/catalogue.json", R"({"scenes": [{"name": "Dream Town", "models": ["post"]}]})");
  // The lawn names "green" without defining it: the colours of kit.model have to reach the shapes.
  content.Write("scenes/kit.model", "colors green=00ff00");
  content.Write("scenes/shapes/lawn.model", "box green 90..110 -2..-1 ~10");
  // Replaces the scene's description as a whole. The members follow a comma, so they must not be
  // empty; doubled braces stand for single ones in the format.
  const auto describe = [&](std::string_view members) {
    content.Write("scenes/Dream Town.json", fmt::format(R"({{"terrain": {{"name": "lawn"}}, {}}})", members));
  };
  const std::string place = R"("models": [{"name": "post", "at": [100, 0, 0]}])";

  describe(place);
  Run();
  const Picture picture = DecodePng(ReadSource(out / "SceneMap/Dream Town.png")).value();
  // The post stands at x 100 on a lawn that runs from 90 to 110, so the two share a column of the
  // picture. Rows count from the bottom, which puts the post at 440 above the grass at 280.
  // Lighting changes the brightness, hence a lower bound for the main channel and exact zeros for
  // the others.
  EXPECT_THAT(picture.At(390, 440), FieldsAre(Gt(150), 0, 0, 255));
  EXPECT_THAT(picture.At(390, 280), FieldsAre(0, Gt(150), 0, 255));

  // The first case gives the scene's one model no place. The others keep the good place and add a
  // single fault to it.
  for (const auto& [members, reason] :
       std::map<std::string, std::string>{{R"("models": [])", "one place for each model"},
                                          {place + R"(, "decorations": [{"name": "gnome"}])", "no shape \"gnome\""},
                                          {place + R"(, "sunlight": "yellow")", "wrong type"},
                                          {place + R"(, "focus": [1, 2])", "wrong type"}}) {
    describe(members);
    EXPECT_THAT([&] { Run(); }, ThrowsMessage<BakeError>(AllOf(HasSubstr("Dream Town.json: "), HasSubstr(reason))));
  }
}

TEST_F(BakeTest, ReplacesItsOwnOutputWholeButNoOtherFolder) {
  const fs::path source = content.Write("files/Json/old.json", "{}");
  Run();
  EXPECT_EQ(ReadSource(out / "Json/old.json"), "{}");
  // With its source gone the file must not linger, and neither must the folder that held nothing
  // else.
  fs::remove(source);
  Run();
  EXPECT_FALSE(fs::exists(out / "Json"));

  // From here `out` is a folder that no bake has made. The bake has to refuse it before it touches
  // the letter.
  out = build.Write("letters/dear.txt", "keep").parent_path();
  EXPECT_THROW(Run(), BakeError);
  EXPECT_EQ(ReadSource(out / "dear.txt"), "keep");
}

TEST_F(BakeTest, TheCellFileAndTheThumbnailAgreeWithThePaintingFace) {
  // Off centre in its grid, with a hidden voxel and two palette entries of one colour.
  VoxelGrid grid({6, 5, 3});
  // The front is at the low z, so this voxel hides the next one, which shares its column. That
  // leaves three cells to paint: red, green and red. Entries 0 and 2 are the same red and have to
  // share a number.
  grid.Set({1, 1, 0}, 0);
  grid.Set({1, 1, 2}, 3);
  grid.Set({2, 1, 2}, 1);
  grid.Set({4, 2, 1}, 2);
  content.Write("models/odd.vox", WriteVox(grid, {Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0xff0000)}));
  fs::copy(kShipped / "models/cottage.model", content / "models");
  Run();

  for (const std::string name : {"odd", "cottage"}) {
    VoxelParse reader;
    const PaintingGrid face =
        PaintingGrid::FrontOf(*reader.ParseInternal(ReadSource(out / "Voxels" / (name + ".bytes"))));
    const CellMap layers = ParseCellFile(ReadSource(out / "2d_X" / (name + ".json"))).value();
    ASSERT_THAT(layers, ElementsAre(Key("0")));

    // The iterator moves in step with the scan below, bottom row first and x fastest. A missing,
    // extra or misplaced cell therefore fails within the loop or at the check for the end.
    auto cell = layers.at("0").begin();
    std::set<int> ids;
    std::map<int, Color8> colorOfNumber;
    std::set<Color8> colors;
    for (int y = 0; y < face.Size().y; ++y) {
      for (int x = 0; x < face.Size().x; ++x) {
        if (!face.At({x, y, 0})) continue;
        const Color8 color = Color8::From(reader.Colors()[face.At({x, y, 0})->colorIndex]);
        ASSERT_NE(cell, layers.at("0").end());
        EXPECT_THAT(*cell, FieldsAre(x, y, 0, Ge(1), 0, color.r, color.g, color.b, _));
        // emplace leaves an entry that is already there and returns it, so each cell is compared
        // with the first colour seen under its number.
        EXPECT_EQ(colorOfNumber.emplace(cell->Index, color).first->second, color);
        EXPECT_TRUE(ids.insert(cell++->id).second);
        colors.insert(color);
      }
    }
    EXPECT_EQ(cell, layers.at("0").end());
    // Each number has one colour, so equal counts mean that each colour has one number too.
    // Numbers start at 1 or above and the highest equals the count, so they run from 1 without a
    // gap.
    EXPECT_EQ(colorOfNumber.size(), colors.size());
    EXPECT_EQ(colorOfNumber.rbegin()->first, std::ssize(colors));
  }

  const Picture thumbnail = DecodePng(ReadSource(out / "MapUI/odd.png")).value();
  // The visible voxels span x 1 to 4 and y 1 to 2, four cells by two. A quarter of the width is
  // thus the second cell of the bottom row, the green one; the first cell of the top row is empty
  // and stays transparent.
  EXPECT_EQ(thumbnail.width, 2 * thumbnail.height);
  EXPECT_EQ(thumbnail.At(thumbnail.width / 4, 0), (Color8{0, 255, 0}));
  EXPECT_EQ(thumbnail.At(0, thumbnail.height - 1).a, 0);
}

TEST_F(BakeTest, AnEditorsFileLosesItsEmptyCanvasAndItsTransparency) {
  VoxelGrid canvas({40, 40, 40});
  canvas.Set({30, 0, 7}, 0);
  canvas.Set({31, 2, 7}, 254);
  const Model model = LoadModels({content.Write("models/speck.vox", WriteVox(canvas, kBlankPalette))}).at(0);

  VoxelParse reader;
  const VoxelGrid& grid = *reader.ParseInternal(model.vox);
  // The voxels span x 30 to 31, y 0 to 2 and z 7 alone, hence 2 by 3 by 1. The second one moves to
  // (1, 2, 0) but keeps its palette index.
  EXPECT_EQ(grid.Size(), Vec3i(2, 3, 1));
  EXPECT_EQ(grid.ColorIndexAt({1, 2, 0}), 254);
  EXPECT_EQ(reader.Colors()[254], kBlack);
}

TEST_F(BakeTest, TheCatalogueFillsTheTablesAndAnUnlistedModelIsInTheGallery) {
  content.Write("models/hut.model", Rainbow(5));
  content.Write("models/ant.model", Rainbow(2));
  content.Write("tables/catalogue.json", R"({
      "categories": [{"name": "Animals", "models": ["ant"]}],
      "scenes": [{"name": "Dream Town", "models": ["hut", "ant"]}],
      "locked": ["hut"], "days": [["hut"]], "versions": {"ant": 3}})");
  Run();
  const table::Table tables = Tables();

  std::vector<std::string> rows;
  for (const auto& row : tables.mapinfo) {
    rows.push_back(fmt::format("{} {} {} {} {} {}", row.ListIndex, row.ModleNamne, row.BoxTotal, row.IsLock,
                               row.Version, row.SceneName));
  }
  // List numbers follow the sorted names and not the catalogue. The model listed under "locked"
  // gets "N" and the others "Y". A model without a version has 0, and "plain", which is in no
  // scene, ends in an empty scene name.
  EXPECT_THAT(rows, ElementsAre("1 ant 2 Y 3 Dream Town", "2 hut 5 N 0 Dream Town", "3 plain 19 Y 0 "));
  // The scene keeps the catalogue's order of its models, while "All" below is sorted.
  EXPECT_THAT(tables.sceneinfo, ElementsAre(FieldsAre(0, _, "Dream Town", _, "hut,ant")));
  EXPECT_THAT(tables.sortinfo, ElementsAre(FieldsAre("All", "ant,hut,plain"), FieldsAre("Animals", "ant")));
  EXPECT_GT(tables.GetgameProps().Power_topLimit, 0);

  // The catalogue gives one day and the table still has seven. Day 0 starts with the hut, number
  // 2, and goes on with the rest; the other days hold each model once, in an order left open here.
  ASSERT_EQ(tables.DateSequence.size(), 7u);
  EXPECT_EQ(tables.DateSequence[0].ModelSequence, "2,1,3");
  for (const auto& day : tables.DateSequence) {
    EXPECT_THAT(Split(day.ModelSequence, ','), UnorderedElementsAre("1", "2", "3"));
  }
}

// The corners of every voxel on the model's outside, from the centre of its grid.
std::vector<Vec3> Outside(const VoxelGrid& grid) {
  std::vector<Vec3> corners;
  for (int y = 0; y < grid.Size().y; ++y) {
    for (int x = 0; x < grid.Size().x; ++x) {
      for (int z = 0; z < grid.Size().z; ++z) {
        const Vec3 offset = Vec3(x, y, z) + 0.5f - Vec3(grid.Size()) / 2.0f;
        // Each axis points away from the centre: in a grid 4 wide, x = 0 has the offset -1.5 and
        // the sign -1. The middle cell of an odd width gets 0 on that axis.
        const Vec3i outwards = glm::sign(offset);
        // A cell with a filled neighbour diagonally outwards is passed over, as that one reaches
        // farther. At the rim this asks for a place outside the grid, which has to count as empty.
        if (!grid.ColorIndexAt({x, y, z}) || grid.ColorIndexAt(Vec3i(x, y, z) + outwards)) continue;
        corners.push_back(offset + Vec3(outwards) / 2.0f);
      }
    }
  }
  return corners;
}

TEST(ShippedModels, AreWorthPaintingAndWellFramed) {
  for (const Model& model : LoadModels(SourcesIn(kShipped / "models"))) {
    SCOPED_TRACE(model.name);
    const table::mapinfoDefine row = CameraRow(model);
    // Painting numbers run from 1 without a gap, so a highest number of 5 means at least five
    // colours.
    EXPECT_GE(std::ranges::max(model.cells, {}, &VoxelInfo::Index).Index, 5);
    // For 600 cells this is 30 / Rate, so the rate has to lie between 5 and 10.
    EXPECT_THAT(0.05 * model.cells.size() / row.Rate, AllOf(Ge(3), Le(6)));
    EXPECT_THAT(row.Size, AllOf(Gt(7), Le(row.MaxSize)));
    EXPECT_THAT(row.MinSize, AllOf(Gt(0), Le(7)));

    // Collects the steepest angle at which the camera sees a corner, sideways and upwards, over 24
    // turns of the model. The camera stands at the negative ShowZ, so subtracting it gives a
    // positive distance.
    Vec2 slope(0);
    const std::vector<Vec3> corners = Outside(model.grid);
    for (int yaw = 0; yaw < 360; yaw += 15) {
      const Quat turn = AngleAxis(yaw, kUp);
      for (const Vec3 corner : corners) {
        const Vec3 seen = turn * corner - Vec3(0, 0, row.ShowZ);
        slope = glm::max(slope, glm::abs(Vec2(seen)) / seen.z);
      }
    }

    // The replay shows the face flat at the grid's front.
    const Vec2 replaySlope = Vec2(model.FaceSize()) / 2.0f / (-row.ShowZ - model.grid.Size().z / 2.0f);
    slope = glm::max(slope, replaySlope);

    // From the screen's centre there are 540 units to either side and at least as many to the palette.
    for (const float screenHeight : {1920, 2400}) {
      // At a height of 1920 this leaves 540 units both ways, at 2400 it leaves 540 by 780.
      const Vec2 room(540, screenHeight / 2 - 420);
      // Size is half the height of the flat view in cells. With a Size of 10, a face 10 cells wide
      // reaches 5 / 10 * 960 = 480 units from the centre, 0.89 of the 540 there are.
      const Vec2 face = Vec2(model.FaceSize()) / 2.0f / float(row.Size) * screenHeight / 2.0f;
      // The turning view opens 60 degrees from top to bottom, so a slope of tan 30 lands exactly
      // on the upper edge of the screen.
      const Vec2 solid = slope / std::tan(glm::radians(30.0f)) * screenHeight / 2.0f;
      // The tighter direction decides: the model has to fit, yet fill at least 0.65 of the room.
      EXPECT_THAT(std::max(face.x / room.x, face.y / room.y), AllOf(Gt(0.65f), Lt(1)));
      EXPECT_THAT(std::max(solid.x / room.x, solid.y / room.y), AllOf(Gt(0.65f), Lt(1)));
    }
  }
}

TEST_F(BakeTest, FailsOnATextThatATemplateShowsAndTheTableLacks) {
  // Overwrites the copy that the constructor made. The replacement depends on the exact spelling
  // in the shipped file; if that changes, nothing is replaced and the bake no longer fails.
  content.Write("texts/interface.json",
                ReplaceAll(ReadSource(kShipped / "texts/interface.json"), R"("Settings": {)", R"("Options": {)"));
  EXPECT_THAT([&] { Run(); }, ThrowsMessage<BakeError>(HasSubstr(R"(lacks the text "Settings")")));
}

}  // namespace
}  // namespace bake
