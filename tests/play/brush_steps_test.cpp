// The budget of brush steps, and the point at which an interstitial would be due.

#include <fmt/chrono.h>

#include <ctime>

#include "play/harness/player.h"

namespace {

constexpr char kCount[] = "Panel_Time/stepnumber";
constexpr char kCountdown[] = "Panel_Time/time";
// Steps that come back with time stop here, unless LimtStep raises the limit; those from videos
// may go beyond it.
constexpr int kLimit = 3000;
// In seconds; each full period brings back 100 steps.
constexpr int kPeriod = 360;

// The seconds counted are the part of the current period that has already gone by.
Player::Records WithSteps(int count, int secondsCounted = 0) {
  return {{"timeforgame", {{"stepnumber", count}, {"time", secondsCounted}}}};
}

// The saved record's text for a moment so long ago.
std::string Ago(std::time_t seconds) {
  // Local time, written month first, as the stored StepTime has it.
  return fmt::format("{:%m/%d/%Y %T}", fmt::localtime(std::time(nullptr) - seconds));
}

TEST(BrushStepsTest, RunningOutStopsTheBrushButNotTheProps) {
  // With ads off, asking for a video ends at Popup_noad, and the steps stay at zero.
  Player player({"ads.fill=off"}, WithSteps(2));
  player.Open("strawberry");
  // Two of the three cells are painted before the third is refused.
  EXPECT_THAT(player.Refusal("paint 3"), testing::HasSubstr("no brush steps"));
  EXPECT_EQ(player.State().painted, 2);
  EXPECT_EQ(player.TextOf(kCount), "0");
  EXPECT_EQ(player.TextOf("Panel_Time/Popup/content_ima/Text"), "X2000");
  // The bar keeps no such choice, so it offers none.
  EXPECT_FALSE(player.Sees("Panel_Time/Popup/trigger"));
  player.Wait(1);
  player.Shot("popup");

  player.Tap("Panel_Time/Watch_boom");
  player.Tap("Panel_Time/Popup_noad/watch");
  EXPECT_EQ(player.Events("obtain_coin").at(0).params["product_type"], "fix_porp4");
  EXPECT_EQ(player.State().steps, 0);
  const std::string countdown = player.TextOf(kCountdown);
  player.Wait(1.5);
  // Comparing texts works here because the fixed width of hours, minutes and seconds sorts them as
  // times.
  EXPECT_LT(player.TextOf(kCountdown), countdown);

  player.Tap("Btn_Paintbucket");
  player.Paint(1);
  // Two cells were painted before, so a single ordinary cell would make three; more means that the
  // bucket filled several without any steps.
  EXPECT_GT(player.State().painted, 3);
}

TEST(BrushStepsTest, TheyComeBackDuringPlayUpToTheLimit) {
  // Starts at 2880 steps, five seconds before the next 100 are due, with the limit raised by 10.
  Player player({}, {{"timeforgame", {{"stepnumber", kLimit - 120}, {"time", kPeriod - 5}, {"LimtStep", 10}}}});
  player.ReachMenu();
  EXPECT_EQ(player.TextOf("Panel_Time/limt"), "3010");
  EXPECT_EQ(player.TextOf(kCountdown), "00:00:04");
  player.Wait(4);
  EXPECT_EQ(player.TextOf(kCount), "2980");

  player.Pause();
  player.MoveClock(kPeriod - 5);
  player.Resume();
  player.Wait(10);
  // Another 100 would make 3080, which is cut to the limit of 3010; the countdown then rests at a
  // full period.
  EXPECT_EQ(player.TextOf(kCount), "3010");
  EXPECT_EQ(player.TextOf(kCountdown), "00:06:00");
}

TEST(BrushStepsTest, TheyComeBackDuringAPauseButNotFromAClockSetBack) {
  Player player({}, WithSteps(1000, 99));
  player.ReachMenu();
  // The clock moves only between pause and resume, so the game takes the jump for time spent away.
  const auto pauseFor = [&](int seconds) {
    player.Pause();
    player.MoveClock(seconds);
    player.Resume();
  };
  // With the 99 seconds already counted this makes 2099: five periods, so 500 steps, and 299
  // seconds of the sixth, which leaves about a minute.
  pauseFor(2000);
  EXPECT_EQ(player.TextOf(kCount), "1500");
  EXPECT_EQ(player.TextOf(kCountdown), "00:00:59");

  // More than a day back takes no steps away and starts a new period.
  pauseFor(-100'000);
  EXPECT_EQ(player.TextOf(kCount), "1500");
  EXPECT_EQ(player.TextOf(kCountdown), "00:05:59");

  // However often it was started again, there is one count of the seconds.
  player.Wait(10.5);
  // Ten seconds off 05:59; two counts at once would have taken off twenty.
  EXPECT_EQ(player.TextOf(kCountdown), "00:05:49");
}

TEST(BrushStepsTest, AStartAddsWhatCameBackSinceTheLastRun) {
  Player player({}, WithSteps(1000));
  player.Open("strawberry");
  player.Paint(10);
  // This run ends two and a half periods before the next one begins.
  player.MoveClock(-2.5 * kPeriod);
  player.Restart();
  player.Until("Panel_Time");
  // 1000 less the 10 painted, plus 200 for two whole periods; the half period adds nothing yet.
  EXPECT_EQ(player.State().steps, 1190);

  // The year 1 lies over 60 billion seconds back, more than a 32-bit integer holds.
  const struct {
    const char* why;
    std::string storedAt;
    int stored, expected;
  } cases[] = {
      {"a time that cannot be read counts as now", "31/31/2020 late", 1000, 1000},
      {"centuries do not overflow the count", "01/01/0001 00:00:00", 1000, kLimit},
      {"steps from videos stay above the limit", Ago(10 * kPeriod), 4500, 4500},
  };
  for (const auto& [why, storedAt, stored, expected] : cases) {
    player.Quit();
    // Patched between two runs, so that the next start works out the steps from these values.
    player.PatchRecord("timeforgame", {{"StepTime", storedAt}, {"stepnumber", stored}});
    player.Start();
    player.Until("Panel_Time");
    EXPECT_EQ(player.State().steps, expected) << why;
  }
}

TEST(BrushStepsTest, StoredPeriodOfNoLengthIsNotUsed) {
  Player player({}, {{"GlobalDate", {{"AddPower_CD", 0}}},
                     {"timeforgame", {{"stepnumber", 1000}, {"StepTime", Ago(kPeriod * 3 / 2)}}}});
  player.ReachMenu();
  // One and a half periods are 540 seconds, and only the usual 360 in place of the stored zero
  // gives exactly one gain of 100.
  EXPECT_EQ(player.State().steps, 1100);
}

TEST(InterstitialPointTest, IsReportedOnlyAfterEnoughTimeAndModels) {
  for (const int finished : {2, 3}) {
    Player player({}, {{"GlobalDate", {{"Interstitial_time", 15}}}, {"userdate", {{"completcount", finished}}}});
    player.Open("strawberry");
    player.ReachMenu();
    // The first return to the menu comes too early for the 15 seconds, whatever the number of
    // finished models.
    EXPECT_THAT(player.Events("s_insert_click"), testing::IsEmpty());

    player.Wait(5);
    player.Open("strawberry");
    player.ReachMenu();
    // The comparison counts as 0 or 1: no report with two finished models, exactly one with three.
    EXPECT_EQ(player.Events("s_insert_click").size(), finished > 2);
  }
}

}  // namespace
