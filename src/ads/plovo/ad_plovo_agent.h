#pragma once

#include <stdexcept>
#include <string>

#include "ads/plovo/listeners.h"

// The operations of the mediation service that the Java side offers. Here none does anything, and every question is
// answered with false. A listener must last as long as the process.
class AdPlovoAgent {
 public:
  virtual ~AdPlovoAgent() = default;

  virtual void init(const std::string& /*appkey*/, AdplovoInitListener*) {}
  virtual bool isInitialized() { return false; }
  virtual void setUserConsent(const std::string& /*consent*/) {}
  virtual void debug(bool /*isDebug*/) {}

  virtual void InitVideoUnitId(const std::string& /*id*/) {}
  virtual void setRewardedVideoListener(AdplovoRewardedVideoListener&) {}
  virtual void loadRewardedVideo() {}
  virtual void loadRewardedVideo(const std::string& /*id*/) {}
  virtual bool isRewardedVideoReady() { return false; }
  virtual bool isRewardedVideoReady(const std::string& /*id*/) { return false; }
  virtual void showRewardedVideo() {}
  virtual void showRewardedVideo(const std::string& /*scene*/) {}

  virtual void InitInterstitialUnitId(const std::string& /*id*/) {}
  virtual void setInterstitialListener(AdplovoInterstitialAdListener&) {}
  virtual void loadInterstitial() {}
  virtual void loadInterstitial(const std::string& /*id*/) {}
  virtual bool isInterstitialReady() { return false; }
  virtual bool isInterstitialReady(const std::string& /*id*/) { return false; }
  virtual void showInterstitial() {}
  virtual void showInterstitial(const std::string& /*scene*/) {}

  virtual void InitBannerUnitId(const std::string& /*id*/, int /*width*/, int /*height*/, int /*align*/) {}
  virtual void setBannerListener(AdplovoBannerAdListener&) {}
  virtual void loadBanner() {}
  virtual void loadBanner(const std::string& /*id*/) {}
  virtual void showBanner(bool /*show*/) {}
  virtual void InitCloseBannerBtn() {}
  virtual void ShowCloseBannerBtn(bool /*show*/) {}
  virtual void UpdateBannerCloseConfig(const std::string& /*closeResName*/, bool /*rightAlign*/, float /*scale*/,
                                       int /*closeNumber*/) {}

  virtual void InitNativeUnitId(const std::string& /*id*/) {}
  virtual void setNativeListener(AdplovoNativeAdListener&) {}
  virtual void LoadNative() {}
  virtual bool IsNativeReady() { return false; }
  virtual void ShowNative(bool /*show*/) {}
};

// The agent for a machine with no Java side.
class AdPlovoPC : public AdPlovoAgent {
 public:
  using AdPlovoAgent::InitBannerUnitId;
  void InitBannerUnitId(const std::string& /*id*/) {}
  void ShowCloseBannerBtn(bool) override { throw std::logic_error("ShowCloseBannerBtn is not implemented"); }
};
