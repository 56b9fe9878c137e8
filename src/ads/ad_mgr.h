#pragma once

#include <functional>
#include <string>

// The game's only door to advertising. A placement name, `adScene`, only labels the analytics events.
class AdMgr {
 public:
  AdMgr() = delete;

  static void Init();

  static bool IsCanPlayVideo(const std::string& adScene = {});

  // `onComplete` is called once, with whether the reward was earned; but not at all when no video can play, so ask
  // first. A newer request takes the place of one that has not been answered.
  static void ShowRewardVideo(const std::string& adScene, std::function<void(bool)> onComplete);

  // The game shows no banner.
  static void ShowOrHideBannerAD(bool /*flag*/, const std::string& /*adScene*/ = {}) {}
};
