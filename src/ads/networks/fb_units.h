#pragma once

#include <memory>
#include <string>

#include "ads/networks/network_unit.h"
#include "services/networks/fb_ads.h"

namespace Ad {

// It shows itself as soon as it has loaded. A hidden banner loses its ad: the next ShowBanner loads another.
class FBAdView : public NetworkUnit<FBAdView> {
 public:
  void Dispose() override;
  void LoadAd() override;
  void RebuildRawUnit() override;
  void DisposeRawUnit() override;
  void Show() override;
  void HideBanner() override;
  void ShowBanner() override;

  // A step for ADUtil::calleeMainTicker that renews the banner now and then. The game does not add it.
  void OnAutoRefresh();

 private:
  void SetUp() override { InitBanner(); }
  void InitBanner();
  void OnBannerOk();
  void OnBannerFail(const std::string& error);

  std::unique_ptr<services::fb::AdView> bannerView;
  bool _isNoFillOn1stTime = false;
  bool _hasShowed = false;
  double _lastAutoRefreshSec = 0;
};

// The two full-screen units, which make a fresh `NetworkAd` for every load.
template <class Unit, class NetworkAd>
class FBFullScreenUnit : public NetworkUnit<Unit> {
 public:
  void Dispose() override {
    ad_.reset();
    ADUnitBase::Dispose();
  }

  void LoadAd() override {
    if (!ad_) return;
    SetUp();
    ADUnitBase::LoadAd();
    ad_->LoadAd();
  }

  void Show() override {
    if (!this->Require(ad_ != nullptr)) return;
    ADUnitBase::Show();
    ad_->Show();
  }

 private:
  // Connects the callbacks that the two treat differently.
  virtual void Connect(NetworkAd& ad) = 0;

  void SetUp() override {
    ad_ = std::make_unique<NetworkAd>(this->_key());
    ad_->Register(ADUtil::rootObj);
    ad_->didClick.Add(this, &FBFullScreenUnit::OnClick);
    ad_->didClose.Add(this, &FBFullScreenUnit::OnClose);
    ad_->activityDestroyed.Add(this, &FBFullScreenUnit::OnClose);
    Connect(*ad_);
  }

  std::unique_ptr<NetworkAd> ad_;
};

class FBInterstitialAd : public FBFullScreenUnit<FBInterstitialAd, services::fb::InterstitialAd> {
 public:
  void Show() override;

 private:
  void Connect(services::fb::InterstitialAd& ad) override;

  // The network may tell of one impression several times.
  bool _hasImpression = false;
};

class FBRewardedVideoAd : public FBFullScreenUnit<FBRewardedVideoAd, services::fb::RewardedVideoAd> {
 public:
  void Dispose() override;

 private:
  void Connect(services::fb::RewardedVideoAd& ad) override;
  void OnVideoFail(const std::string& error);

  VideoStateHook calleeVideoStateChange = VideoStateHook::Current();
};

}  // namespace Ad
