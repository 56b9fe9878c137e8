/*
 * Places a finished model in a scene to bring up the rating window, presses one table row's
 * buttons, and compares the addresses the game opened with the row's. The star buttons count from
 * 0, so "4" is the fifth star. The last star tapped counts: 4 and then 3 makes four stars, which
 * lead to the mail.
 */
#include "play/harness/player.h"

namespace {

using namespace testing;

struct Verdict {
  const char* name;
  std::vector<const char*> taps;
  std::vector<std::string> opened;
};

const std::string kMail =
    "mailto:us@mail.example?subject=mendrix&body=%E9%82%AE%E4%BB%B6%E9%A2%84%E8%AE%BE%E5%86%85%E5%AE%B9mendrix";
const std::string kStorePage = "https://store.example/store/apps/details?id=com.kelostudio.app.orvella";

using Rating = TestWithParam<Verdict>;

TEST_P(Rating, OnlyFiveStarsLeadToTheStore) {
  // ALL_Deploy starts at 1, so placing the bus makes it 2, the count that brings up the window.
  // The host and address set here must match those in kStorePage and kMail.
  Player player({"store.host=store.example", "feedback.address=us@mail.example"},
                {{"userdate", {{"pros", {{"bus", 1}}}, {"ALL_Deploy", 1}}}});
  player.Enter("Dream Town");
  player.Tap("Panel_CreateScenery/bus");
  player.Until("Panel_Star");
  player.Wait(1);

  for (const char* button : GetParam().taps) player.Tap(fmt::format("Panel_Star/{}", button));
  EXPECT_EQ(player.OpenedAddresses(), GetParam().opened);
  EXPECT_FALSE(player.ShowsWindow("Panel_Star"));
}

INSTANTIATE_TEST_SUITE_P(, Rating,
                         Values(Verdict{"Five", {"4", "reward_btn"}, {kStorePage}},
                                Verdict{"FiveThenFour", {"4", "3", "reward_btn"}, {kMail}},
                                Verdict{"None", {"reward_btn"}, {kMail}}, Verdict{"Later", {"4", "cancle_btn"}, {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
