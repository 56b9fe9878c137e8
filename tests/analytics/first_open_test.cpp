/*
 * Tests what is sent when the game is opened: the first-open request to the tracker, and the
 * events that count starts and days. The request goes to a local server and is repeated on later
 * starts until an answer counts as success. The counters depend on the local calendar, so their
 * fixture fixes the time zone and sets the clock for each start. All counts live in the store and
 * carry over from one Launch to the next within a test.
 */
#include <cstdlib>

#include "analytics/analytics_test.h"
#include "analytics/statistics_controller.h"
#include "engine/core/text.h"

namespace {

using namespace engine;
using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FirstOpen : public AnalyticsTest {
 protected:
  FirstOpen() {
    settings.trackerUrl = server.Url();
    server.Answer({200, R"({"status":0,"msg":"ok"})"});
  }

  void Start(std::string appId = "orvella.game") {
    Launch(std::move(appId));
    Settle();
  }

  LoopbackServer server;
};

TEST_F(FirstOpen, IsSignedOverThePlainTextAndSentEscaped) {
  // The model contains separators and even a false rd parameter, which would change the query if
  // it were sent unescaped.
  device = {.locale = "pt_BR", .model = "A&rd=1 #+", .systemVersion = "OS/14", .applicationVersion = "1.2"};
  Start("Orv/a?x");

  ASSERT_THAT(server.Requests(), SizeIs(1));
  auto sent = NetworkUtils::ParseQueryParameters(server.Url() + server.Requests()[0]);
  const std::string id = sent["device_id"];
  // The signed text holds a pair that the request lacks, Orv/a with the value of rd. It stands
  // where sorting by key without regard to case puts it, between device_model and os_version.
  const std::string sign = Md5Hex(fmt::format(
      "country=BR&device_id={0}&device_model=A&rd=1 #+&Orv/a={1}&os_version=OS/14&platform=ANDROID&rd={1}&version=1.2",
      id, sent["rd"]));
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(server.Requests()[0],
            fmt::format("/tracker/firstopen/Orv%2Fa%3Fx?country=BR&device_id={}&device_model=A%26rd%3D1%20%23%2B"
                        "&os_version=OS%2F14&platform=ANDROID&rd={}&sign={}&version=1.2",
                        id, sent["rd"], sign));
}

TEST_F(FirstOpen, IsRepeatedAfterEveryFailureAndNeverAfterASuccess) {
  const LoopbackServer::Reply replies[] = {
      {500, R"({"status":0})"},
      {200, R"({"status":1})"},
      {200, R"({"status":"0"})"},
      {200, "{}"},
      {200, "<html>"},
      {200, ""},
      {200, R"({"status":0})"},
  };
  // Only the last reply is a success; a status of "0" as text is not. The extra start below must
  // send nothing, which leaves one request for each reply.
  for (const auto& reply : replies) {
    server.Answer(reply);
    Start();
  }
  Start();

  const auto idOf = [](const std::string& request) {
    // The recorded request is only a path, and the parser takes parameters from absolute addresses
    // alone, so a scheme is put in front.
    return NetworkUtils::ParseQueryParameters("http:" + request).at("device_id");
  };
  const std::vector<std::string> requests = server.Requests();
  ASSERT_THAT(requests, SizeIs(std::size(replies)));
  EXPECT_EQ(idOf(requests.front()), idOf(requests.back()));
}

TEST_F(FirstOpen, ASilentServerHoldsUpNeitherFramesNorAQuit) {
  server.FallSilent();
  // Settle would wait for the open request, so frames are run by hand. The second Launch quits the
  // first run while its request is still unanswered, and as that one never succeeded, a new
  // request must follow.
  Launch("orvella.game");
  while (server.Requests().empty()) RunFrames();
  RunSeconds(5);
  Launch("orvella.game");
  while (server.Requests().size() < 2) RunFrames();
}

TEST_F(FirstOpen, NeedsAnApplicationIdAnIdentifierAndConsent) {
  Start("");
  Start("äöüß");
  settings.adTracking = false;
  Start();
  settings.adTracking = true;
  device.kind = DeviceKind::Desktop;
  Start();
  EXPECT_THAT(server.Requests(), IsEmpty());

  StatisticsController::Instance->logFirstOpenATT("given");
  Settle();
  EXPECT_THAT(server.Requests(), ElementsAre(testing::ContainsRegex("device_id=given&.*&track_type=ATT&")));
}

class OpenCounters : public AnalyticsTest {
 protected:
  // Nine hours ahead of UTC, so that the local midnight is not UTC's.
  OpenCounters() {
    // In POSIX notation the sign is reversed, so JST-9 lies nine hours ahead of UTC. The C library
    // takes up the change with tzset.
    setenv("TZ", "JST-9", 1);
    tzset();
  }

  // Starts the game that long after a local midnight, and gives the counters' events.
  std::string StartAt(minutes time) {
    // Midnight UTC on 1 May less nine hours is 15:00 UTC on 30 April, which is local midnight on 1
    // May.
    now = sys_days(2030y / May / 1) - 9h + time;
    Launch();
    Settle();
    std::string names;
    for (const std::string& event : NewEvents()) {
      if (event.starts_with("analytics")) names += Split(event, ' ')[1] + ' ';
    }
    return names;
  }
};

TEST_F(OpenCounters, TheThirdAndTheTenthStartAreReported) {
  for (int start = 1; start <= 11; ++start) {
    EXPECT_EQ(StartAt(12h), start == 3 ? "open_time_three " : start == 10 ? "open_time_ten " : "") << start;
  }
}

TEST_F(OpenCounters, RetentionCountsLocalCalendarDaysAndIsSentOnce) {
  // The two starts are two minutes apart but lie on different local days, 23:59 and 00:01, and
  // that already counts as day one.
  EXPECT_EQ(StartAt(-1min), "");
  EXPECT_EQ(StartAt(1min), "retention_day1 retention_week ");
  EXPECT_EQ(StartAt(2min), "open_time_three ");
  EXPECT_EQ(StartAt(days(1) + 2min), "");
}

TEST_F(OpenCounters, TheFirstWeekEndsAfterTheSixthDay) {
  StartAt(12h);
  // The first start is on 1 May. Local midnight on 8 May is the seventh day and too late, while
  // one minute earlier is still the sixth. The clock is set back on purpose, and the late start
  // must not have used up the event.
  EXPECT_EQ(StartAt(days(7)), "");
  EXPECT_EQ(StartAt(days(7) - 1min), "open_time_three retention_week ");
}

}  // namespace
