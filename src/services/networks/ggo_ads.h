#pragma once

// Our stand-in for the first ad network, whose ads are objects with events. Destroying one releases it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/house/house_ad.h"

namespace services::ggo {

struct AdRequest {};

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

// House ads are the same on every device, so the options make no difference.
class MobileAds {
 public:
  MobileAds() = delete;

  static void SetiOSAppPauseOnBackground(bool) {}
  static void SetRequestConfiguration(const RequestConfiguration&) {}
  static void Initialize(std::function<void(const std::string& status)> onComplete);
};

class AdObject {
 public:
  void LoadAd(const AdRequest&) { ad_.Load(); }
  void Show() { ad_.Show(); }

  engine::Event<void()> OnAdLoaded;
  // Also when an ad that did load fails to show.
  engine::Event<void(const std::string& message)> OnAdFailedToLoad;
  // The ad has begun to cover the game, which a banner does when it is tapped.
  engine::Event<void()> OnAdOpening;
  engine::Event<void()> OnAdClosed;
  engine::Event<void()> OnUserEarnedReward;

 protected:
  AdObject(HouseFormat format, std::string unitId);

  HouseAd ad_;

 private:
  void Raise(HouseFormat format, HouseEvent event) const;
};

enum class AdSize { Banner };
enum class AdPosition { Bottom };

class BannerView : public AdObject {
 public:
  BannerView(std::string unitId, AdSize, AdPosition) : AdObject(HouseFormat::Banner, std::move(unitId)) {}

  void SetPosition(AdPosition) {}
  void Hide() { ad_.Hide(); }
};

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(std::string unitId) : AdObject(HouseFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public AdObject {
 public:
  explicit RewardedAd(std::string unitId) : AdObject(HouseFormat::Rewarded, std::move(unitId)) {}
};

}  // namespace services::ggo
