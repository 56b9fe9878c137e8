/*
 * Feeds voxel files assembled in memory to the parser and checks the grid and colours it returns.
 * Small helpers put together chunks, including some whose stated sizes are false. A parser keeps
 * its grid and colours from one file to the next, so most cases start with a new one, and a single
 * test reuses it on purpose. Faulty files must end in a VoxError, while unknown chunks and odd but
 * harmless counts must be passed over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "support/captured_log.h"
#include "voxel/file/vox_writer.h"
#include "voxel/file/voxel_parse.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

std::string Voxels(std::vector<FileVoxel> voxels) { return VoxelsChunk(voxels); }
// A text is stored as its length in bytes, followed by the bytes without a terminator.
std::string Text(std::string_view text) { return VoxIntegers({int(text.size())}).append(text); }
std::string Pair(std::string_view key) { return Text(key) + Text("value"); }

// A chunk that states sizes of its own choice.
std::string Lying(std::string id, int content, int children) { return id + VoxIntegers({content, children}); }

int CountVoxels(const VoxelGrid& grid) {
  int count = 0;
  for (int x = 0; x < grid.Size().x; ++x) {
    for (int y = 0; y < grid.Size().y; ++y) {
      // has_value is needed because 0 is a valid colour index.
      for (int z = 0; z < grid.Size().z; ++z) count += grid.ColorIndexAt({x, y, z}).has_value();
    }
  }
  return count;
}

TEST(VoxReader, StandsTheModelUpAndCountsColoursFromZero) {
  // 256 colours of four bytes each. The replacement covers bytes 4 to 7, the second colour, and
  // states its length because it contains a zero byte.
  std::string colors(1024, '\0');
  colors.replace(4, 4, "\xff\x33\x00\x66", 4);
  VoxelParse reader;
  const VoxelGrid* grid = reader.ParseInternal(
      VoxFile(SizeChunk({3, 6, 8}) + Voxels({{2, 5, 7, 2}, {0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 255}}) +
              VoxChunk("RGBA", colors)));

  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Size(), Vec3i(3, 8, 6));
  EXPECT_EQ(CountVoxels(*grid), 4);
  // The file's height comes last, so (2, 5, 7) is stored at (2, 7, 5). Its colour 2 becomes index
  // 1, while the file's 0 and 1 both end up as index 0.
  EXPECT_EQ(grid->ColorIndexAt({2, 7, 5}), 1);
  EXPECT_EQ(grid->ColorIndexAt({0, 0, 0}), 0);
  EXPECT_EQ(grid->ColorIndexAt({1, 0, 0}), 0);
  EXPECT_EQ(grid->ColorIndexAt({2, 0, 0}), 254);
  // 0x33 is 51 of 255, which is 0.2, and 0x66 is 102 of 255, which is 0.4.
  EXPECT_EQ(reader.Colors()[1], (Color{1, 0.2f, 0, 0.4f}));
}

TEST(VoxReader, LogsRepeatsWithinOneChunkAndDropsVoxelsOutside) {
  CapturedLog log;
  VoxelParse reader;
  const VoxelGrid* grid = reader.ParseInternal(
      VoxFile(SizeChunk({3, 6, 8}) + Voxels({{2, 5, 7, 1}, {3, 0, 0, 1}, {2, 5, 7, 2}, {0, 0, 0, 1}}) +
              Voxels({{0, 0, 0, 9}})));

  EXPECT_EQ(CountVoxels(*grid), 2);
  // Of the two voxels at this place the later one, with colour 2, wins.
  EXPECT_EQ(grid->ColorIndexAt({2, 7, 5}), 1);
  // The second chunk overwrites this voxel without a log line, because repeats are tracked for
  // each chunk separately.
  EXPECT_EQ(grid->ColorIndexAt({0, 0, 0}), 8);
  // The file's first characters are logged one by one. The voxel at x = 3 lies outside a width of
  // 3, and the repeat is reported at its place in the grid.
  EXPECT_THAT(log.lines, testing::ElementsAre("voxelName is V", "voxelName is O", "voxelName is X", "voxelName is  ",
                                              "versionNum is150", "it's out of size", "出现重复位置块2,7,5"));
}

TEST(VoxReader, KeepsOnlyTheLastModelOfAFile) {
  const std::string large = SizeChunk(Vec3i(256)) + Voxels({{0, 0, 0, 1}, {0, 20, 0, 1}, {255, 255, 255, 1}});
  std::string chunks;
  for (int i = 0; i < 20'000; ++i) chunks += large;  // A grid for each would be 340 GB to clear.
  VoxelParse reader;
  const VoxelGrid* grid = reader.ParseInternal(VoxFile(chunks + SizeChunk({9, 8, 7}) + Voxels({{1, 1, 1, 5}})));

  EXPECT_EQ(grid->Size(), Vec3i(9, 7, 8));
  // The large models also had a voxel at the origin; a count of 1 shows that nothing of them is
  // left.
  EXPECT_EQ(CountVoxels(*grid), 1);
  EXPECT_EQ(grid->ColorIndexAt({1, 1, 1}), 4);
}

TEST(VoxReader, KeepsWhatAFileDoesNotSet) {
  VoxelParse reader;
  EXPECT_FALSE(reader.ParseInternal(std::nullopt));
  // Voxels without a size have no grid to go into, so the result is null.
  EXPECT_FALSE(reader.ParseInternal(VoxFile(Voxels({{0, 0, 0, 1}}))));
  EXPECT_FALSE(reader.HasColors());
  EXPECT_EQ(reader.Colors()[7], kTransparent);

  reader.ParseInternal(VoxFile(SizeChunk({2, 1, 1}) + Voxels({{0, 0, 0, 1}}) + ColorsChunk({kWhite})));
  // A file without a size adds its voxels to the grid that is already there.
  EXPECT_EQ(CountVoxels(*reader.ParseInternal(VoxFile(Voxels({{1, 0, 0, 1}})))), 2);
  // A size alone starts an empty grid.
  EXPECT_EQ(CountVoxels(*reader.ParseInternal(VoxFile(SizeChunk({2, 1, 1})))), 0);
  EXPECT_EQ(reader.Colors()[0], kWhite);
}

TEST(VoxReader, FindsTheModelBehindEveryOtherKindOfChunk) {
  const std::string dict = VoxIntegers({2}) + Pair("a") + Pair("b");
  const std::string head = VoxIntegers({7}) + dict;
  // Ids are case-sensitive, so "size" is an unknown chunk. Negative counts stand for no entries,
  // and a negative size for the children skips nothing.
  const std::string others[] = {
      VoxChunk("PACK", VoxIntegers({1}), "children"),
      VoxChunk("nTRN", head + VoxIntegers({1, -1, 0, 2}) + dict + dict),
      VoxChunk("nGRP", head + VoxIntegers({2, 8, 9})),
      VoxChunk("nGRP", head + VoxIntegers({-5})),
      VoxChunk("nSHP", head + VoxIntegers({3}) + head + head + head),
      VoxChunk("MATL", head),
      VoxChunk("LAYR", head + VoxIntegers({-1})),
      VoxChunk("size", "unknown", "children"),
      VoxChunk("XYZI", VoxIntegers({-1})),
      Lying("PACK", 8, -4) + VoxIntegers({1}),
  };
  for (const std::string& other : others) {
    std::string file = VoxFile(other + SizeChunk({1, 1, 1}) + Voxels({{0, 0, 0, 3}})) + "not part of the main chunk";
    // The first 8 bytes hold the magic word and the version, neither of which the reader insists
    // on.
    file.replace(0, 8, "whatever");
    VoxelParse reader;
    const VoxelGrid* grid = reader.ParseInternal(file);
    ASSERT_TRUE(grid) << other.substr(0, 4);
    EXPECT_EQ(grid->ColorIndexAt({0, 0, 0}), 2) << other.substr(0, 4);
  }
}

TEST(VoxReader, RefusesMalformedFiles) {
  // 257 is one more than the largest side allowed. A chunk's header is 12 bytes long, so a content
  // size of -12 would lead back to the start of the same chunk and never end.
  const std::pair<const char*, std::string> files[] = {
      {"too wide", VoxFile(SizeChunk({257, 1, 1}))},
      {"negative size", VoxFile(SizeChunk({1, 1, -1}))},
      {"false voxel count", VoxFile(VoxChunk("XYZI", VoxIntegers({INT_MAX, 0})))},
      {"false child count", VoxFile(VoxChunk("nGRP", VoxIntegers({0, 0, INT_MAX})))},
      {"false text length", VoxFile(VoxChunk("MATL", VoxIntegers({0, 1, INT_MAX})))},
      {"negative text length", VoxFile(VoxChunk("MATL", VoxIntegers({0, 1, -1, 0})))},
      {"repeated key", VoxFile(VoxChunk("MATL", VoxIntegers({0, 2}) + Pair("a") + Pair("a")))},
      {"chunk that leads back to itself", VoxFile(Lying("LOOP", -12, 0))},
      {"negative main content", "VOX " + VoxIntegers({150}) + Lying("MAIN", -1, 0)},
  };
  for (const auto& [fault, file] : files) EXPECT_THROW(VoxelParse().ParseInternal(file), VoxError) << fault;

  const std::string whole = VoxFile(SizeChunk({1, 1, 1}) + Voxels({{0, 0, 0, 1}}) + ColorsChunk({}));
  for (size_t length = 0; length < whole.size(); ++length) {
    // Wherever the file breaks off, even inside the last chunk, reading must throw.
    EXPECT_THROW(VoxelParse().ParseInternal(whole.substr(0, length)), VoxError) << length;
  }
  // As the last chunk it may claim more than there is, since nothing has to be read after it. Its
  // two sizes together exceed an int.
  EXPECT_NO_THROW(VoxelParse().ParseInternal(VoxFile(Lying("LAST", INT_MAX, INT_MAX))));
}

}  // namespace
