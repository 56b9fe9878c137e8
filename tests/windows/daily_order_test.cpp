/*
 * Checks how days are counted from the first start and which models a day offers, with a clock
 * that the tests move by hand.
 */
#include "windows/menu/daily_order.h"

#include <cstdlib>
#include <ctime>

#include "support/engine_test.h"

namespace {

using namespace std::chrono;
using testing::ElementsAre;

class DailyOrderTest : public EngineTest {
 protected:
  void Configure(engine::Platform& platform) override {
    // Pins local time to UTC, so that midnight does not depend on the machine; tzset makes the C
    // library take the new zone.
    setenv("TZ", "UTC", true);
    tzset();
    // The lambda reads `now` at each call, so a test moves time by changing the member.
    platform.wallClock = [this] { return now; };
  }

  system_clock::time_point now = sys_days(2031y / March / 4) + 23h + 59min;
};

// From 23:59 one minute is enough for day 1. Thirty days back would give a negative count, which
// becomes 0, and the stored date stays.
TEST_F(DailyOrderTest, ADayBeginsAtMidnightAndNeverBeforeTheFirstStart) {
  std::optional<std::string> firstStart;
  EXPECT_EQ(DaysSinceFirstStart(firstStart), 0);
  now += 1min;
  EXPECT_EQ(DaysSinceFirstStart(firstStart), 1);
  now -= days(30);
  EXPECT_EQ(DaysSinceFirstStart(firstStart), 0);
  EXPECT_EQ(firstStart, "Tuesday, 04 March 2031");
}

TEST_F(DailyOrderTest, AnUnreadableFirstStartCountsAsToday) {
  for (const char* text : {"", "some day", "Monday, 03 March", "Monday, 31 February 2031"}) {
    std::optional<std::string> firstStart = text;
    EXPECT_EQ(DaysSinceFirstStart(firstStart), 0) << text;
    EXPECT_EQ(firstStart, "Tuesday, 04 March 2031") << text;
  }
}

TEST_F(DailyOrderTest, TheDaysComeRoundAgainAndListEachModelOnce) {
  // Day 2 of two rows wraps to row 0, and day 3 to row 1, where the second 3 and the "x" drop out.
  const table::DateSequenceDefine table[] = {{.ModelSequence = "1,2,3"}, {.ModelSequence = "3, 1,3,x,2"}};
  EXPECT_THAT(OrderOfDay(table, 2), ElementsAre(1, 2, 3));
  EXPECT_THAT(OrderOfDay(table, 3), ElementsAre(3, 1, 2));
  EXPECT_THAT(OrderOfDay({}, 3), ElementsAre());
}

}  // namespace
