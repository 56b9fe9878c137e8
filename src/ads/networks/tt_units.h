/*
 * Declares the units for full-screen and rewarded ads of the services::tt network. TTAdUnit turns
 * the show events into calls that ADUnitBase knows, while the derived classes take the load
 * results and keep the ad. The listener types differ by format, so they are template parameters.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/networks/network_unit.h"
#include "services/networks/tt_ads.h"

namespace Ad {

// These units are their network's listeners, and have an ad only once it has handed them one.
template <class Unit, class LoadListener, class InteractionListener>
class TTAdUnit : public NetworkUnit<Unit>, public LoadListener, public InteractionListener {
 public:
  // `this->` is needed here: the base depends on `Unit`, so a plain name would not be looked up in
  // it.
  void OnAdShow() override { this->OnImpression(); }
  void OnAdVideoBarClick() override { this->OnClick(); }
  void OnAdClose() override { this->OnClose(); }

 protected:
  // Filled by SetUp and reused at each load.
  services::tt::AdSlot adSlot;
};

class TTAdInterstitialAd : public TTAdUnit<TTAdInterstitialAd, services::tt::IFullScreenVideoAdListener,
                                           services::tt::IFullScreenVideoAdInteractionListener> {
 public:
  void Dispose() override;
  void LoadAd() override;
  void Show() override;

  // Hides the one-argument OnError of ADUnitBase within this class, so calls to that one name the
  // base.
  void OnError(int code, const std::string& message) override;
  void OnFullScreenVideoAdLoad(std::shared_ptr<services::tt::FullScreenVideoAd> ad) override;
  void OnVideoError() override { ADUnitBase::OnError("show video Error"); }

 private:
  void SetUp() override { InitInterstitial(); }
  void InitInterstitial();

  std::shared_ptr<services::tt::FullScreenVideoAd> intersititialAd;
};

class TTAdRewardVideoAd : public TTAdUnit<TTAdRewardVideoAd, services::tt::IRewardVideoAdListener,
                                          services::tt::IRewardAdInteractionListener> {
 public:
  void Dispose() override;
  void LoadAd() override;
  void Show() override;

  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<services::tt::RewardVideoAd> ad) override;
  void OnVideoError() override { ADUnitBase::OnError("show-VideoError"); }
  void OnRewardVerify(bool verify, int amount, const std::string& name) override;

 private:
  void SetUp() override { InitVideo(); }
  void InitVideo();

  // Empty until the first load succeeds and after Dispose; a later load replaces it.
  std::shared_ptr<services::tt::RewardVideoAd> rewardVideo;
};

}  // namespace Ad
