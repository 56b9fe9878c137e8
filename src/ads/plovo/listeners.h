#pragma once

// What the mediation service of the Java side tells. It may do so on any thread, and for as long as the process runs.

#include <string>

class AdplovoInitListener {
 public:
  virtual ~AdplovoInitListener() = default;
  virtual void onSuccess() {}
  virtual void onError(const std::string& /*message*/) {}
};

class AdplovoBannerAdListener {
 public:
  virtual ~AdplovoBannerAdListener() = default;
  virtual void onBannerAdAvailabilityChanged(bool /*available*/) {}
  virtual void onBannerAdClicked(const std::string& /*scene*/) {}
  virtual void onBannerAdExpanded(const std::string& /*scene*/) {}
  virtual void onBannerAdCollapsed(const std::string& /*scene*/) {}
  virtual void onBannerClosed(const std::string& /*scene*/) {}
};

class AdplovoInterstitialAdListener {
 public:
  virtual ~AdplovoInterstitialAdListener() = default;
  virtual void OnInterstitialAdAvailabilityChanged(bool /*available*/) {}
  virtual void OnInterstitialAdShowed(const std::string& /*scene*/) {}
  virtual void OnInterstitialAdShowFailed(const std::string& /*scene*/, const std::string& /*error*/) {}
  virtual void OnInterstitialAdClosed(const std::string& /*scene*/) {}
  virtual void OnInterstitialAdClicked(const std::string& /*scene*/) {}
};

class AdplovoNativeAdListener {
 public:
  virtual ~AdplovoNativeAdListener() = default;
  virtual void OnNativeAdAvailabilityChanged(bool /*available*/) {}
  virtual void OnNativeAdImpression(const std::string& /*scene*/) {}
  virtual void OnNativeAdClicked(const std::string& /*scene*/) {}
};

class AdplovoRewardedVideoListener {
 public:
  virtual ~AdplovoRewardedVideoListener() = default;
  virtual void OnRewardedVideoAvailabilityChanged(bool /*available*/) {}
  virtual void OnRewardedVideoAdShowed(const std::string& /*scene*/) {}
  virtual void OnRewardedVideoAdShowFailed(const std::string& /*scene*/, const std::string& /*error*/) {}
  virtual void OnRewardedVideoAdClicked(const std::string& /*scene*/) {}
  virtual void OnRewardedVideoAdClosed(const std::string& /*scene*/) {}
  virtual void OnRewardedVideoAdStarted(const std::string& /*scene*/) {}
  virtual void OnRewardedVideoAdEnded(const std::string& /*scene*/) {}
  virtual void OnRewardedVideoAdRewarded(const std::string& /*scene*/) {}
};
