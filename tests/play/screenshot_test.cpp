/*
 * Takes pictures of a model with the game's own button and examines the files that appear in the
 * player's Pictures folder. One test checks name, size, contents and gallery notice on both kinds
 * of device. The other lets the writing fail halfway, and expects an error and no file left
 * behind.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/core/files.h"
#include "play/harness/player.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// What the gallery says of a picture that it is handed.
constexpr char kGalleryNotice[] = "Saved the picture";

// The Pictures folder itself has to exist, even when no picture was written, since the iterator
// throws on a missing one.
std::vector<std::filesystem::path> PictureFiles(const Player& player) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(player.DataFolder() / "Pictures")) {
    if (!entry.is_directory()) files.push_back(entry);
  }
  return files;
}

class ScreenshotTest : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, ScreenshotTest, testing::Values("android", "desktop"),
                         [](const auto& info) { return info.param; });

// The screen differs from the usual 1080 pixels in width, so the size check shows that the picture
// follows the setting.
TEST_P(ScreenshotTest, ShowsTheModelWithoutTheWindowsAmongThePlayersPictures) {
  Player player({"device=" + GetParam(), "screen=540x1200"});
  player.Open("strawberry");
  player.Paint(1);
  player.Tap("Panel_Time/screenShot");

  const std::vector<std::filesystem::path> files = PictureFiles(player);
  ASSERT_EQ(files.size(), 1);
  EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex(R"(ARScreenShot1[0-9]{17}\.png)"));
  // Only the android device has a gallery to tell, so the notice must be present there and absent
  // on the desktop.
  EXPECT_EQ(testing::Value(player.Errors(), HasSubstr(kGalleryNotice)), GetParam() == "android");

  const Picture picture = DecodePng(ReadFile(files[0]).value()).value();
  ASSERT_EQ(Vec2i(picture.width, picture.height), Vec2i(540, 1200));
  const auto at = [&](Vec2i point) { return picture.At(point.x, point.y); };
  // As false sorts before true, the maximum is the one painted cell.
  const Color8 berry = at(std::ranges::max(player.Cells(), {}, &Cell::painted).Centre());
  EXPECT_GT(berry.r, 2 * berry.g);
  // The button's place must have the same colour as the empty corner. If the windows were drawn
  // into the picture, the button would show here.
  EXPECT_EQ(at(player.Element("Panel_Time/screenShot").rect.Center()), at({0, 0}));
}

TEST(FullDiskTest, PictureThatCannotBeWrittenWholeLeavesNoFile) {
  // The game inherits both: its writes fail once a file has reached this size.
  constexpr rlim_t kLargestFile = 60'000;
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops. The hard one stays, as a process without privileges could not raise
  // it again.
  const rlimit cramped{kLargestFile, usual.rlim_max};
  // Exceeding the limit sends this signal, which by default ends the process. Ignored, it lets the
  // write return an error that the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &cramped);
  Player player;
  // The game keeps the limit that it was started with, so this process can have its own back at
  // once.
  setrlimit(RLIMIT_FSIZE, &usual);

  player.Open("strawberry");
  player.Tap("Panel_Time/screenShot");
  EXPECT_THAT(PictureFiles(player), testing::IsEmpty());
  EXPECT_THAT(player.Errors(), HasSubstr("could not be written"));
  EXPECT_THAT(player.Errors(), testing::Not(HasSubstr(kGalleryNotice)));
}

}  // namespace
