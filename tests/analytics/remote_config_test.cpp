/*
 * Tests values that change the game from outside: tuning fetched from a server, and the stored
 * test group. BeginFetch starts the game and the fetch without waiting, so a test can decide what
 * the server answers and when. StepLimitOnceLoaded then loads the saves and reads one tuning value
 * to see whether the fetched change took effect. Accepted values are stored and must survive later
 * starts whose fetch fails.
 */
#include "analytics/analytics_test.h"
#include "analytics/remote_config/ab_test_utils.h"
#include "analytics/remote_config/sdk_date.h"
#include "analytics/remote_config/tuning_changes.h"
#include "analytics/sdk_manager_test.h"
#include "data/record/json.h"
#include "data/saves/date_manager.h"
#include "data/tables/excel_data_mgr.h"
#include "data/tables/table_writer.h"
#include "engine/device/preferences.h"

namespace {

using namespace engine;

TEST(TuningChanges, ItemsThatCannotBeUsedAreSkipped) {
  GlobalDate tuning;
  // The last valid entry for a key wins, so props_cd ends at 40, and a third field is ignored, so
  // Brush_Limit becomes 5. Keys are case-sensitive. Limits belong to the key: 0 is taken for
  // ad_fixed_boom but not for Power_topLimit, and -5 for time_countdown while Power_Add refuses
  // -1.
  ApplyTuningChanges(
      "props_cd,30|props_cd,40|no comma||unknown,1|Props_cd,1|Brush_Limit,5,7|completion_lowerLimit,0.8|"
      "Power_Add,1.5|Power_Add,x|Power_Add,|Power_Add,99999999999|Power_Add,-1|props_bucket_probability,nan|"
      "Power_topLimit,2147483647|Brush_multiple,50000|AddPower_CD,0|Power_topLimit,0|ad_fixed_boom,0|time_countdown,-"
      "5|",
      tuning);

  // Both records are compared in written form, so a change to a field that should have stayed at
  // its default shows up as well.
  GlobalDate expected;
  expected.props_cd = 40;
  expected.Brush_Limit = 5;
  expected.completion_lowerLimit = 0.8f;
  expected.ad_fixed_boom = 0;
  expected.time_countdown = -5;
  EXPECT_EQ(record::Write(tuning), record::Write(expected));
}

class RemoteValues : public AnalyticsTest {
 protected:
  RemoteValues() {
    resources.Write("Config.bytes", table::WriteTableFile({.gameProps = {{}}}));
    settings.remoteConfigUrl = server.Url();
  }

  // A start of the game, as far as the beginning of the fetch.
  SDKManagerTest& BeginFetch() {
    Launch();
    EXPECT_TRUE(ExcelDataMgr::Instance().InitData("mapinfo"));
    auto& fetcher = SceneObject::Create("Fetcher").Add<SDKManagerTest>();
    fetcher.GetConfig();
    return fetcher;
  }

  static int StepLimitOnceLoaded() {
    DateManager::Instance().InitDateManager();
    return ExcelDataMgr::Instance().Config().GetgameProps().Power_topLimit;
  }

  const std::string kValues = R"({"AdLevel":"mapinfo_B","gobalData":"Power_topLimit,50","other":1})";
  LoopbackServer server;
};

TEST_F(RemoteValues, ChangeTheTuningAtOnceAndOutlastLaterFailures) {
  server.Answer({200, kValues});
  // The first start's wipe takes the values with it, so it is the second start's that are kept.
  for (int start = 0; start < 2; ++start) {
    const SDKManagerTest& fetcher = BeginFetch();
    Settle();
    EXPECT_TRUE(fetcher.GetFetchbl());
    EXPECT_EQ(fetcher.GetMapinfostr(), "mapinfo_B");
    EXPECT_EQ(StepLimitOnceLoaded(), 50);
  }

  // The first two carry good values, so the status alone must reject them. The other two have
  // status 200 but a body of the wrong shape or broken text.
  const LoopbackServer::Reply failures[] = {{500, kValues}, {429, kValues}, {200, "[]"}, {200, "{\"AdL\xff"}};
  for (const auto& reply : failures) {
    server.Answer(reply);
    const SDKManagerTest& fetcher = BeginFetch();
    Settle();
    EXPECT_FALSE(fetcher.GetFetchbl()) << reply.status << reply.body;
    EXPECT_EQ(StepLimitOnceLoaded(), 50);
  }
  EXPECT_TRUE(WasLogged("Fetch throttled until 20"));
}

TEST_F(RemoteValues, ThatComeTooLateAreNotUsed) {
  const SDKManagerTest& fetcher = BeginFetch();
  // No answer has been set up yet. The wait ends somewhere between 1.4 and 1.6 seconds, and values
  // that arrive after it leave the limit at its default of 3000.
  RunSeconds(1.4f);
  EXPECT_FALSE(WasLogged("still pending"));
  RunSeconds(0.2f);
  EXPECT_TRUE(WasLogged("still pending"));

  server.Answer({200, kValues});
  Settle();
  EXPECT_FALSE(fetcher.GetFetchbl());
  EXPECT_EQ(StepLimitOnceLoaded(), 3000);
}

TEST_F(RemoteValues, AreNotFetchedOnADesktopNorWaitedForWithoutAnAddress) {
  device.kind = DeviceKind::Desktop;
  const SDKManagerTest& onDesktop = BeginFetch();
  Settle();
  EXPECT_FALSE(onDesktop.GetFetchbl());

  device.kind = DeviceKind::Android;
  settings.remoteConfigUrl.clear();
  const SDKManagerTest& fetcher = BeginFetch();
  // With no address there is nothing to wait for: a single frame completes the fetch with the
  // default level, and the server hears nothing.
  RunFrames(1);
  EXPECT_TRUE(fetcher.GetFetchbl());
  EXPECT_EQ(fetcher.GetMapinfostr(), "mapinfo");
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

using TestGroup = AnalyticsTest;

TEST_F(TestGroup, TheTagAndTheStepFlagAreKept) {
  bool gameFlag = true;
  SDKDate group(gameFlag);
  Preferences::SetString("ABStep", "true");
  // Without a saved tag the stored ABStep is not enough, and the flag is turned off. SDKDate
  // writes to the caller's gameFlag, which is why the local variable is checked.
  group.InitDate();
  EXPECT_EQ(group.Date_Tag.Tag, "");
  EXPECT_FALSE(gameFlag);

  group.Date_Tag = {"mapinfo", true};
  group.SaveSdkDate_tag();
  Launch();
  group.InitDate();
  EXPECT_EQ(group.Date_Tag.Tag, "mapinfo");
  EXPECT_TRUE(gameFlag);
}

TEST_F(TestGroup, AStoredVariantIsNotDrawnAgain) {
  // The variant is stored before the instance is first asked for, so that the draw finds it; 2
  // stands for C.
  Preferences::SetInt("variant_name", 2);
  const ABTestUtils* draw = ABTestUtils::Instance();
  RunFrames();
  EXPECT_EQ(draw->variant(), ABTestUtils::Variant::C);
}

}  // namespace
