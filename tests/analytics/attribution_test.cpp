/*
 * Checks how the game learns where a player came from and whether the network can be used.
 * Attribution tests put links and a tracker reply into the settings, start the game and read the
 * three stored preferences. The store outlives a start, so several starts in one test build on
 * each other. The connectivity test sets the device's own answer against a probe of a local
 * server.
 */
#include "analytics/analytics_test.h"
#include "analytics/statistics_controller.h"
#include "engine/device/preferences.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(QueryParameters, AreTakenFromAbsoluteAddressesOnly) {
  // Repeated keys are joined by commas, a semicolon separates like an ampersand, and the fragment
  // is cut off. Empty pieces vanish: a==1==2 gives a the value 1=2, =c makes c a key without a
  // value, and a lone = gives nothing. Escapes stay undecoded. Without both a scheme and a host in
  // front there are no parameters.
  const std::pair<const char*, const char*> cases[] = {
      {"app://open?a=1&a=2;b=3#c=4", "a=1,2&b=3"},
      {"http://host/??a==1==2&&=&b&=c", "a=1=2&b=&c="},
      {"http://host/?a=%20+", "a=%20+"},
      {"http://host/#?a=1", ""},
      {"http://host/?", ""},
      {"/open?a=1", ""},
      {"open?a=http://host", ""},
      {"://host?a=1", ""},
  };
  for (const auto& [url, pairs] : cases) {
    EXPECT_EQ(NetworkUtils::buildParamStr(NetworkUtils::ParseQueryParameters(url)), pairs) << url;
  }
}

class Attribution : public AnalyticsTest {
 protected:
  // Starts the game, and gives the campaign, source and medium that are stored afterwards.
  std::string Start() {
    Launch();
    Settle();
    return fmt::format("{}/{}/{}", Preferences::GetString("campaign"), Preferences::GetString("source"),
                       Preferences::GetString("medium"));
  }
};

TEST_F(Attribution, TheFirstCompleteAnswerWinsForGood) {
  // The reply lacks a tracker_id and the first link a campaign, so neither is complete. The
  // deferred link wins: its utm_campaign goes before its campaign, and source and medium become fb
  // and cpc whatever the link says.
  settings.attributionReply = R"({"attribution":{"campaign":"no medium","network":"posters"}})";
  settings.appLink = "orvella://open?medium=no-campaign";
  settings.deferredAppLink = "orvella://open?campaign=old&utm_campaign=spring&source=own";
  EXPECT_EQ(Start(), "spring/fb/cpc");
  const std::vector<std::string> events = NewEvents();
  EXPECT_THAT(events, IsSupersetOf({R"(analytics user_property {"utm_campaign":"spring"})",
                                    R"(analytics user_property {"utm_source":"fb"})",
                                    R"(analytics user_property {"utm_medium":"cpc"})"}));
  EXPECT_THAT(events.back(), StartsWith(R"(analytics custom_attribution_confirm )"
                                        R"({"campaign":"spring","source":"fb","medium":"cpc","delay":0.)"));

  settings.appLink = "orvella://open?campaign=later";
  EXPECT_EQ(Start(), "spring/fb/cpc");
}

TEST_F(Attribution, TheTrackersReplyIsReportedAndUsedIfItCanBe) {
  std::string umlauts;
  // The reply has 100 umlauts and more text, of which 99 characters are reported. Each umlaut
  // takes two bytes in UTF-8, so a cut by bytes would give a different result.
  for (int i = 0; i < 99; ++i) umlauts += "ü";
  settings.attributionReply = umlauts + "ü and more";
  EXPECT_EQ(Start(), "//");
  EXPECT_THAT(NewEvents(), Contains(R"(analytics Kochava-res {"res":")" + umlauts + "\"}"));

  settings.attributionReply = R"({"attribution":false})";
  EXPECT_EQ(Start(), "//");
  // The earlier replies stored nothing, so a later start can still be attributed. The numeric
  // tracker_id is stored as text.
  settings.attributionReply = R"({"attribution":{"campaign":"spring","network":"posters","tracker_id":42}})";
  EXPECT_EQ(Start(), "spring/posters/42");
}

using Connectivity = AnalyticsTest;

TEST_F(Connectivity, TheProbeRefinesWhatTheDeviceSays) {
  LoopbackServer server;
  Launch();
  Settle();
  NewEvents();
  isReachable = false;
  EXPECT_EQ(NetworkUtils::GetNetstate(), "notReachable");

  const std::tuple<std::string, int, bool, std::string> cases[] = {
      {"", 0, true, "wifi"},
      {"", 0, false, "notReachable"},
      {server.Url(), 200, true, "wifi"},
      {server.Url(), 503, true, "neterror"},
      {server.Url(), 503, false, "notReachable"},
  };
  for (const auto& [page, status, reachable, state] : cases) {
    settings.probeUrl = page;
    server.Answer({status});
    isReachable = reachable;
    NetworkUtils::ReportNetState();
    Settle();
    // Turning the device's answer round after the report shows that GetNetstate repeats the
    // reported state and does not ask the device again.
    isReachable = !reachable;
    EXPECT_EQ(NetworkUtils::GetNetstate(), state);
    // The dot before "value" matches the opening brace, which would otherwise be a regex operator.
    EXPECT_THAT(NewEvents(), ElementsAre(MatchesRegex(R"(analytics ad_netstate ."value":0\.[0-9]+,"ad_state":")" +
                                                      state + R"(","version":".+)")));
  }
}

}  // namespace
