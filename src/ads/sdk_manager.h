#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

// The adapter between the ad facade and an ad service. It holds the callbacks that wait for an ad to end.
// This base has no ad to show. Main thread only.
class SDKManager : public engine::Component {
 public:
  // The one in the scene, or a new one: the live adapter on a phone, else this base. Null once it has been destroyed.
  static SDKManager* Instance();

  virtual bool InitSDKManager() { return true; }
  virtual bool InitSDKManager(engine::Action onComplete);

  virtual bool IsCanPlayVideo(const std::string& /*adScene*/) { return false; }
  virtual bool ShowRewardVideo(const std::string& /*adScene*/) { return false; }
  virtual bool IsCanShowInterstitialAD(const std::string& /*adScene*/) { return false; }
  virtual bool ShowInterstitialAD(const std::string& /*adScene*/) { return false; }
  virtual bool ShowOrHideBannerAD(bool /*flag*/, const std::string& /*adScene*/) { return false; }
  virtual bool ShowOrHideBNativeBannerAD(bool /*flag*/, const std::string& /*adScene*/) { return false; }

  // Each replaces the callback that was waiting.
  void RegisterVideoComplete(std::function<void(bool)> ac) { PlayVideoComplete = std::move(ac); }
  void RegisterVideoClose(std::function<void(bool)> ac) { CloseVideo = std::move(ac); }
  void RegisterInterstitialDidShowEvent(engine::Action onComplete) { InterstitialDidShow = std::move(onComplete); }
  void RegisterInterstitial_PlaceIds(const std::vector<std::string>& placeids);

  // The ad service's answers. A video's callback is called once; the other two stay.
  virtual void onVideoComplete(const std::string& args);
  virtual void onVideoFailed(const std::string& args);
  virtual void onVideoClose(const std::string& arg);
  virtual void OnInterstitialDidShow();
  virtual void OnRewaredVideoCompleted();

  // What an ad service might offer besides. Ours offers none of it.
  virtual std::string GetOSVersion() const;
  virtual bool GetAdServerConfig(const std::string& /*data*/) { return false; }
  virtual void SendEMail(const std::string& /*target*/, const std::string& /*title*/, const std::string& /*content*/) {}
  virtual void TurnToRate() {}
  virtual void SendFlurryEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>&) {}

  std::function<void(bool)> PlayVideoComplete;
  std::function<void(bool)> CloseVideo;
  engine::Action InterstitialDidShow;
  engine::Action VideoReady;
  std::vector<std::string> interstitial_PlaceIds;

  // Reports for analytics.
  engine::Event<void()> OnBanerClosed, OnBanerShowed, OnBannerClicked;
  engine::Event<void()> OnInterstitialShowed, OnInterstitialClicked;
  engine::Event<void()> OnVideoShowed, OnVideoClicked;

  void OnDestroy() override { _gameIsQuitting = true; }

 private:
  static SDKManager& Create();

  static inline engine::Ref<SDKManager> _instance;
  static inline bool _gameIsQuitting = false;
};
