#pragma once

#include <functional>
#include <string>

#include "ads/adapter/mediation_interfaces.h"
#include "ads/plovo/listeners.h"
#include "framework/singleton.h"

// The mediation back end. It hands each request to the bridge of its ad format.
class KeloADsdk : public Game::VendraSingleton<KeloADsdk>, public ISDKMediation, public AdplovoInitListener {
 public:
  void Initialize(std::function<void(bool)> onComplete) override { onComplete(true); }
  bool IsCanShowInterstitialAD(const std::string& placeID) override;
  bool ShowInterstitialAD(const std::string& placeID) override;
  bool ShowOrHideBanner(bool show) override;
  bool IsCanPlayVideo(const std::string& placeID) override;
  bool ShowVideo(const std::string& placeID) override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override;

 private:
  // The adapter, which outlives the scene, holds on to it.
  void OnInit() override { Object().KeepAcrossScenes(); }
};
