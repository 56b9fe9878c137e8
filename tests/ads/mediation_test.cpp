/*
 * Runs the ad mediation as a whole on one small configuration, with time moved on by RunSeconds.
 * StartManager deploys the configuration, and the trader then tries a scene's groups and their
 * units in order until one has an ad. The tests compare reports, scene states and show answers
 * with what the configured waits allow. Taking the reports uses them up, so each check sees just
 * those since the last.
 */
#include "ads/ads_test.h"
#include "ads/debug/ad_gui_log_utils.h"
#include "services/mediation/ad_trader.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The house has no ad for "elsewhere", and the network that has no id never answers.
constexpr char kConfig[] = R"({
  "unitStandLoadSec": 2, "vendraApp": "0", "ttadApp": "1",
  "scenes": [
    {"name": "main_reward", "groups": [{"group": "first"}, {"group": "unknown"}, {"group": "second"}]},
    {"name": "paced", "groups": [], "countries": [{"regions": ["us"], "interval": 20, "groups": [{"group": "second"}]}]},
    {"name": "banner", "groups": [{"group": "banners"}]}],
  "groups": [
    {"code": "first", "cooldown": 1, "units": [{"unit": "empty"}, {"unit": "unmade"}, {"unit": "silent"}]},
    {"code": "second", "cooldown": 1, "units": [{"unit": "Reward"}]},
    {"code": "banners", "cooldown": 10, "units": [{"unit": "banner1"}, {"unit": "banner2"}]}],
  "units": [
    {"code": "empty", "unit": "elsewhere", "platform": "google", "format": "video"},
    {"code": "unmade", "unit": "house-a", "platform": "mopub", "format": "video"},
    {"code": "silent", "unit": "house-b", "platform": "vendraads", "format": "video"},
    {"code": "Reward", "unit": "house-c", "platform": "ttads", "format": "video"},
    {"code": "banner1", "unit": "house-d", "platform": "facebook", "format": "banner"},
    {"code": "banner2", "unit": "house-e", "platform": "google", "format": "banner", "reqcd": 30}]})";

class MediationTest : public AdsTest {
 protected:
  // Reports of other units that are taken along here are dropped, so a later check can't see them.
  std::vector<std::string> NewBannerReports() {
    std::vector<std::string> reports = NewReports();
    std::erase_if(reports, [](const std::string& report) { return !report.starts_with("banner"); });
    return reports;
  }

  ADTrader& core = ADTrader::inst;
};

// The scene also names a group that is not configured and a unit for which no network object is
// made. Both are passed over without a report or a line in the rendered log.
TEST_F(MediationTest, FallsThroughAnEmptyAndASilentNetworkToOneWithAnAd) {
  StartManager(kConfig);
  int readyCount = 0;
  KRXTADManager::Instance->OnRewardReady.Add([&] { ++readyCount; });
  // One second is less than the unitStandLoadSec of 2, so the silent unit has not timed out yet
  // and holds up the rest.
  RunSeconds(1);
  EXPECT_EQ(core.SceneState("main_reward"), "Loading");
  EXPECT_FALSE(core.IsAvaiable("main_reward"));

  RunSeconds(10);
  EXPECT_THAT(NewReports(), ElementsAre("empty ad_error no fill", "silent ad_error TimeOut", "Reward ad_loaded"));
  EXPECT_TRUE(core.IsAvaiable("main_reward"));
  EXPECT_EQ(readyCount, 1);
  EXPECT_EQ(ADGUILogUtils::Render(),
            "main_inter\n\nmain_reward\n NoFill   google  \n TimeOut  vendraads\n Ready    ttads   \n");
}

TEST_F(MediationTest, TriesAgainUntilANetworkHasAnAd) {
  fill = AdFill::Off;
  StartManager(kConfig);
  RunSeconds(10);
  EXPECT_FALSE(core.IsAvaiable("main_reward"));
  fill = AdFill::On;
  RunSeconds(3);
  EXPECT_TRUE(core.IsAvaiable("main_reward"));
}

// The scene's own group list is empty, so it can get an ad only through the entry for the region
// us, which also sets the interval of 20 seconds.
TEST_F(MediationTest, KeepsTheIntervalOfTheDevicesCountryAndAnswersARefusedShow) {
  StartManager(kConfig);
  RunSeconds(3);
  std::vector<bool> answers;
  const auto show = [&] { core.Show("paced", [&](bool isRewarded) { answers.push_back(isRewarded); }); };
  show();
  WatchToEnd();
  core.Load("paced");
  // 18 seconds lie within the interval, so the show is refused, but its answer does not come from
  // inside the call. Three more make 21: the false has arrived by then, and the scene has an ad
  // again.
  RunSeconds(18);
  EXPECT_EQ(core.SceneState("paced"), "Loadfrequently");
  show();
  EXPECT_THAT(answers, ElementsAre(true));
  RunSeconds(3);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_TRUE(core.IsAvaiable("paced"));
}

TEST_F(MediationTest, FailingBannerIsAskedForOnlyAfterItsCoolDown) {
  fill = AdFill::Off;
  StartManager(kConfig);
  KRXTADManager::Instance->ShowBanner();
  // Both banners are asked once in the first 9 seconds. By second 19 the group's cooldown of 10
  // has let banner1 through again, while banner2 still waits for its own reqcd of 30.
  RunSeconds(9);
  EXPECT_THAT(NewBannerReports(), ElementsAre("banner1 ad_error no fill", "banner2 ad_error no fill"));
  RunSeconds(10);
  EXPECT_THAT(NewBannerReports(), ElementsAre("banner1 ad_error no fill"));

  fill = AdFill::On;
  RunSeconds(3);
  EXPECT_TRUE(ShowsBanner());
  KRXTADManager::Instance->HideBanner();
  NewReports();
  // 40 seconds outlast both waits, so a hidden banner that was still being asked for would show in
  // the reports.
  RunSeconds(40);
  EXPECT_FALSE(ShowsBanner());
  EXPECT_THAT(NewBannerReports(), IsEmpty());
}

TEST_F(MediationTest, MalformedConfigurationLeavesNoScene) {
  StartManager(kConfig);
  // The texts follow a working configuration, whose scene must vanish too. In the last one the
  // scene is well formed, and a wrong type in one unit is enough to lose it.
  for (const char* text : {"", "[]", R"({"scenes": [{"name": "main_reward"})", R"({"scenes": {"name": "main_reward"}})",
                           R"({"scenes": [{"name": "main_reward"}], "units": [{"reqcd": "soon"}]})"}) {
    core.Deploy(text);
    Settle();
    EXPECT_EQ(core.SceneState("main_reward"), "Uninit") << text;
  }
}

}  // namespace
