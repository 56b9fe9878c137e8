#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

// The game's only door to advertising. A placement name, `adScene`, only labels the analytics events.
// With no ad service, or once it is gone, questions answer false and requests do nothing.
class AdMgr {
 public:
  static constexpr std::string_view Ad_Unit_ID_Banner = "empty";
  static constexpr std::string_view Ad_Unit_ID_Interstitial_tap_video_daoju2_1 = "tap_video_daoju2_1";
  static constexpr std::string_view Ad_Unit_ID_Interstitial_tap_insert_return1 = "tap_insert_return1";
  static constexpr std::string_view Ad_Unit_ID_Video_tap_video_daoju1_1 = "tap_video_daoju1_1";
  static constexpr std::string_view Ad_Unit_ID_Video_default = "default";
  static constexpr std::string_view Ad_Unit_ID_Video_tap_video_daoju1_2 = "tap_video_daoju1_2";

  AdMgr() = delete;

  // Turns the adapter's reports into analytics events. Call it once.
  static void Init();

  static bool IsCanPlayVideo(const std::string& adScene = {});

  // `onComplete` is called once, with whether the reward was earned; but not at all when no video can play, so ask
  // first. A newer request takes the place of one that has not been answered.
  static void ShowRewardVideo(const std::string& adScene, std::function<void(bool)> onComplete);

  static bool IsCanShowInterstitialAD(const std::string& adScene = {});

  // `onComplte` is called at the close of every interstitial from now on, until another takes its place.
  static void ShowInterstitialAD(const std::string& adScene, engine::Action onComplte);
  // Only sets that callback.
  static void ShowInterstitialAD(engine::Action onComplte);

  // The game shows no banner.
  static void ShowOrHideBannerAD(bool /*flag*/, const std::string& /*adScene*/ = {}) {}

 private:
  static void OnBannerClosed() {}
  static void OnBanerShowed();
  static void OnBannerClicked();
  static void OnInterstitialClicked();
  static void OnInterstitialShowed();
  static void OnVideoShowed();
  static void OnVideoClicked();
};
