#pragma once

// Our stand-in for the second ad network, whose ads are objects with callbacks. Destroying one releases it.

#include <string>

#include "engine/core/event.h"
#include "services/house/house_ad.h"

namespace services::fb {

// House ads are the same on every device.
class AdSettings {
 public:
  AdSettings() = delete;

  static void AddTestDevice(const std::string&) {}
};

class AdObject {
 public:
  // The callbacks come only while the object that the ad is registered with exists.
  void Register(engine::SceneObject* owner) { owner_ = owner; }
  void LoadAd() { ad_.Load(); }

  engine::Event<void()> didLoad;
  // To load, or to show.
  engine::Event<void(const std::string& error)> didFailWithError;
  engine::Event<void()> willLogImpression;
  engine::Event<void()> didClick;
  engine::Event<void()> didComplete;
  engine::Event<void()> didClose;
  // In place of didClose, when the system has taken the ad's screen away. The desktop never does.
  engine::Event<void()> activityDestroyed;

 protected:
  AdObject(HouseFormat format, std::string placementId);

  HouseAd ad_;

 private:
  void Raise(HouseEvent event) const;

  engine::Ref<engine::SceneObject> owner_;
};

enum class AdSize { BANNER_HEIGHT_50 };

class AdView : public AdObject {
 public:
  AdView(std::string placementId, AdSize) : AdObject(HouseFormat::Banner, std::move(placementId)) {}

  // The house banner knows one place only: the bottom of the screen.
  void Show(double /*x*/, double /*y*/) { ad_.Show(); }
};

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(std::string placementId) : AdObject(HouseFormat::Interstitial, std::move(placementId)) {}

  void Show() { ad_.Show(); }
};

class RewardedVideoAd : public AdObject {
 public:
  explicit RewardedVideoAd(std::string placementId) : AdObject(HouseFormat::Rewarded, std::move(placementId)) {}

  void Show() { ad_.Show(); }
};

}  // namespace services::fb
