/*
 * Drives the ad agent's calls and callbacks across the bridge to the Java side, then does the same
 * for the banner as the adapter sees it. Both tests lean on the AdsTest fixture, which registers
 * the Java side in SetUp, and neither starts the ad manager. Each collects what it hears in order
 * and compares the whole of it at the end, so an extra or missing callback fails the test too.
 */
#include "ads/ads_test.h"
#include "ads/plovo/ad_plovo.h"
#include "ads/plovo/adt_banner.h"
#include "ads/sdk_manager.h"

namespace {

using testing::ElementsAre;

// One list serves three listener interfaces, so entries from videos, interstitials and natives
// keep the order in which they arrived.
struct Recorder : AdplovoRewardedVideoListener, AdplovoInterstitialAdListener, AdplovoNativeAdListener {
  using Text = const std::string&;

  void OnRewardedVideoAvailabilityChanged(bool available) override { heard.push_back(available ? "video" : "none"); }
  void OnRewardedVideoAdShowFailed(Text, Text error) override { heard.push_back(error); }
  void OnRewardedVideoAdRewarded(Text scene) override { heard.push_back("rewarded " + scene); }
  void OnRewardedVideoAdClosed(Text scene) override { heard.push_back("closed " + scene); }
  void OnInterstitialAdShowed(Text scene) override { heard.push_back("showed " + scene); }
  void OnNativeAdAvailabilityChanged(bool available) override { heard.push_back(available ? "native" : "no native"); }

  std::vector<std::string> heard;
};

using JavaBindingTest = AdsTest;

// A name or a type that the two sides disagree on throws.
TEST_F(JavaBindingTest, CallsAndCallbacksCrossTheBridge) {
  Recorder recorder;
  AdPlovo& agent = AdPlovo::Agent();
  agent.setRewardedVideoListener(recorder);
  agent.setInterstitialListener(recorder);
  agent.setNativeListener(recorder);
  agent.InitVideoUnitId("1");
  agent.InitInterstitialUnitId("2");
  agent.InitNativeUnitId("3");
  agent.InitCloseBannerBtn();
  agent.ShowCloseBannerBtn(true);
  agent.UpdateBannerCloseConfig("cross", true, 1.5f, 2);
  agent.ShowNative(true);
  EXPECT_TRUE(agent.isInitialized());

  // No video has been loaded yet, so this call accounts for the "playback failed" that opens the
  // expected list.
  agent.showRewardedVideo();
  agent.loadRewardedVideo();
  agent.loadInterstitial("2");
  agent.LoadNative();
  Settle();
  EXPECT_TRUE(agent.isRewardedVideoReady("1") && agent.isInterstitialReady() && !agent.IsNativeReady());
  // The scene name given here must come back in both the rewarded and the closed entry.
  AndroidAgentPlovo().showRewardedVideo("shop", "extra");
  WatchToEnd();
  agent.showInterstitial("break");
  WatchToEnd();
  EXPECT_THAT(recorder.heard,
              ElementsAre("playback failed", "video", "no native", "rewarded shop", "closed shop", "showed break"));
}

TEST_F(JavaBindingTest, BannerLoadsOnceAndReportsToTheAdapter) {
  std::string reports;
  SDKManager::Instance()->OnBanerShowed.Add([&] { reports += "showed "; });
  SDKManager::Instance()->OnBannerClicked.Add([&] { reports += "clicked "; });
  // Two rounds of show, tap and hide must give two clicks but a single "showed", which comes
  // before the first click.
  for (int round = 0; round < 2; ++round) {
    AdtBanner::Instance().Show();
    Settle();
    ASSERT_TRUE(ShowsBanner());
    Tap("HouseBanner(Clone)", "card/picture");
    AdtBanner::Instance().Hide();
    Settle();
    EXPECT_FALSE(ShowsBanner());
  }
  EXPECT_EQ(reports, "showed clicked clicked ");
}

}  // namespace
