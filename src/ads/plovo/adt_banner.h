#pragma once

#include <string>

#include "ads/plovo/listeners.h"
#include "framework/singleton.h"

// A banner from the mediation service of the Java side, which reports to the ad adapter. The game shows none.
class AdtBanner : public Game::Singleton<AdtBanner>, public AdplovoBannerAdListener {
 public:
  // The first call also loads it.
  void Show();
  void Hide();

  void onBannerAdAvailabilityChanged(bool available) override;
  void onBannerAdClicked(const std::string& scene) override;

 private:
  void OnInit() override;

  bool isLoaded = false;
};
