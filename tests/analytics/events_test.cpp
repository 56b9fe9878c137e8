/*
 * Follows analytics events from the calls in the game to the lines in the journal. Events sent
 * before the services are up are held back and written once these have started; later ones are
 * written within the call. The tests also cover senders that write nothing, a start that fails,
 * the sampling of frequent events and the size limit of the journal. Most of them call NewEvents
 * first to clear away what the start itself has written.
 */
#include "analytics/analytics_test.h"
#include "analytics/events/app_flyer_event.h"
#include "analytics/events/firebase_manager.h"
#include "analytics/events/kelo_event.h"
#include "analytics/events/log_policy.h"
#include "analytics/sdk_manager_test.h"
#include "analytics/sdk_third_part.h"
#include "analytics/statistics_controller.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

using Events = AnalyticsTest;

TEST_F(Events, WaitForTheServiceEachWithItsOwnParameters) {
  Launch();
  // A second controller must not start the services again: activate_app and start are expected
  // once.
  SceneObject::Create("Second").Add<StatisticsController>();
  KeloEvent::Game_Start("crab");
  KeloEvent::Prop_Consume(1, "b", "game");
  FirebaseManager::LogEvent("broken", {{"value", {}}});
  KeloEvent::Game_Finish("crab", 12);
  FirebaseManager::SetUserProperty("utm_source", "poster");
  FirebaseManager::Initialize([](bool isAvailable) { FirebaseManager::LogEvent("ready", {{"is", isAvailable}}); });
  SceneObject::Create("Sender").Add<SDKManagerTest>().SendEvent("s_mapinfo", "mapinfo", "A");
  // This sender's event is in the journal before any frame has run, while those of the other
  // classes still wait.
  EXPECT_THAT(NewEvents(), ElementsAre(R"(analytics s_mapinfo {"mapinfo":"A"})"));

  Settle();
  // The order differs from that of the calls. The event logged by the Initialize callback comes
  // first, then the user property, though it was set after the game events, and then the held
  // events in turn. The event with an empty value is missing altogether.
  EXPECT_THAT(
      NewEvents(),
      ElementsAre("app_events activate_app {}", "app_events start {}", R"(analytics ready {"is":"True"})",
                  R"(analytics user_property {"utm_source":"poster"})", R"(analytics game_start {"stage":"crab"})",
                  R"(analytics prop_consume {"coin_num":1,"product_type":"b","origin":"game"})",
                  R"(analytics game_finish {"stage":"crab","time":12.0})"));

  // 64-bit integers and floats stay numbers, while a 16-bit integer, like the bool above, is
  // written as text.
  FirebaseManager::LogEvent("types", {{"long", std::int64_t{1} << 40}, {"float", 0.5f}, {"short", std::int16_t{7}}});
  EXPECT_THAT(NewEvents(), ElementsAre(R"(analytics types {"long":1099511627776,"float":0.5,"short":"7"})"));
}

TEST_F(Events, TheMapFormAndTheHooksSendNothing) {
  auto& sender = SceneObject::Create("Sender").Add<SDKManagerTest>();
  sender.SendEvent("s_prop_use", {{"stage", 3}, {"won", true}});
  EXPECT_EQ(sender.parameters, (std::vector<services::Parameter>{{"stage", "3"}, {"won", "True"}}));
  // This call replaces the sender's two parameters with a single one.
  AppFlyerEvent::Town_Deploy("2");
  EXPECT_EQ(sender.parameters.size(), 1u);
  sender.SendADClickFBEvent();
  EXPECT_THAT(NewEvents(), IsEmpty());

  sender.InitSDKforEvent();
  Settle();
  NewEvents();
  sender.SendADClickFBEvent();
  EXPECT_THAT(NewEvents(), ElementsAre(R"(app_events AdClick {"ad_type":"fb_ad_type"})"));
  EXPECT_TRUE(sender.GetLoad_firebase());
}

TEST_F(Events, ServicesThatCannotStartSaySoAndGetNothing) {
  settings.dataFolder.clear();
  SDK_ThirdPart::Init();
  Settle();
  EXPECT_TRUE(WasLogged("Failed to Initialize"));
  EXPECT_TRUE(WasLogged("Could not resolve all"));

  // With the folder back in place, an event that got through would land in the journal. Its
  // absence shows that the failed services did not recover.
  settings.dataFolder = data.Path();
  SDK_ThirdPart::SendEvent("lost", {});
  EXPECT_THAT(NewEvents(), IsEmpty());
}

TEST_F(Events, OnlyThoseAboutLoadingAdsAreSampled) {
  device.locale = "pt_BR";
  Launch();
  Settle();
  NewEvents();
  const auto keptOfThousand = [this](std::string_view event) {
    for (int i = 0; i < 1000; ++i) StatisticsController::LogEventWithParam(event);
    return NewEvents().size();
  };
  LogPolicy& policy = LogPolicy::Instance();

  EXPECT_EQ(keptOfThousand("ad_netstate"), 1000u);
  EXPECT_THAT(keptOfThousand("ad_load"), AllOf(Gt(0u), Lt(30u)));
  policy.SetLogLovel(LogPolicy::LOGLEVEL::HALF);
  policy.AppendFillEvent("ad_netstate");
  // At an even chance the standard deviation over 1000 draws is about 16, so a miss by 100 is
  // practically ruled out.
  EXPECT_THAT(keptOfThousand("ad_netstate"), AllOf(Gt(400u), Lt(600u)));
  policy.SetLogLovel(LogPolicy::LOGLEVEL::OFF);
  // The locale is pt_BR, so pt is its language and does not count as the country. br matches
  // despite its case and lifts the sampling, even at level OFF.
  policy.SetExceptCountry("pt");
  EXPECT_EQ(keptOfThousand("ad_load_failed"), 0u);
  policy.SetExceptCountry("br");
  EXPECT_EQ(keptOfThousand("ad_load_failed"), 1000u);
}

TEST_F(Events, TheJournalKeepsTheNewestLinesWithinItsLimit) {
  const std::string filler(1000, 'x');
  for (int i = 0; i < 1200; ++i) services::AppendToJournal("analytics", std::to_string(i), {{"filler", filler}});
  EXPECT_LE(file_size(data / "analytics.jsonl"), services::kJournalLimit);

  const std::vector<std::string> events = NewEvents();
  ASSERT_GT(events.size(), 200u);
  // The lines are numbered from 0 to 1199. If 400 remain, the first must be number 800, so the
  // check fails if newer lines were lost in place of older ones.
  EXPECT_THAT(events.front(), testing::StartsWith(fmt::format("analytics {} ", 1200 - events.size())));
}

}  // namespace
