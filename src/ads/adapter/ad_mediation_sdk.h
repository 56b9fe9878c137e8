#pragma once

#include <string>

#include "ads/adapter/kelo_ad_sdk.h"
#include "ads/adapter/mediation_interfaces.h"
#include "ads/sdk_manager.h"

// The adapter of a phone. Once it is initialised it passes everything on to the mediation back end.
class ADMediation_SDK : public SDKManager, public ISDKMediatonCallBack {
 public:
  using SDKManager::InitSDKManager;
  // `onComplete` is called at once. The results of ads reach the adapter only from five frames later.
  bool InitSDKManager(engine::Action onComplete) override;

  bool IsCanPlayVideo(const std::string& adScene) override;
  bool ShowRewardVideo(const std::string& adScene) override;
  bool IsCanShowInterstitialAD(const std::string& adScene) override;
  bool ShowInterstitialAD(const std::string& adScene) override;
  bool ShowOrHideBannerAD(bool flag, const std::string& adScene) override;

  void OnVideoFinished(bool success) override;
  void OnInterstitialFinished(bool success) override;
  engine::Component& Owner() override { return *this; }

 private:
  bool IsUp() const { return isInit && m_adMediation; }

  bool isInit = false;
  engine::Ref<KeloADsdk> m_adMediation;
};
