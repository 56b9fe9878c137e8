/*
 * Declares three ad units that each own one network object. NetworkUnit::Init calls SetUp to make
 * that object, LoadAd and Show work on it, and Dispose releases it.
 */
#pragma once

#include <memory>

#include "ads/networks/network_unit.h"
#include "services/networks/ggo_ads.h"

namespace Ad {

// A hidden banner loses its ad: the next ShowBanner loads another.
class GgoBannerView : public NetworkUnit<GgoBannerView> {
 public:
  void Dispose() override;
  void LoadAd() override;
  void RebuildRawUnit() override;
  void DisposeRawUnit() override;
  void Show() override;
  void HideBanner() override;
  void ShowBanner() override;

 private:
  void SetUp() override { InitBanner(); }
  void InitBanner();
  void HandleAdLoaded();

  // Empty after Dispose or DisposeRawUnit; ShowBanner and RebuildRawUnit make it anew.
  std::unique_ptr<services::ggo::BannerView> bannerView;
};

class GgoInterstitialAd : public NetworkUnit<GgoInterstitialAd> {
 public:
  void Dispose() override;
  void LoadAd() override;
  void Show() override { ShowInterstitial(); }

 private:
  void SetUp() override { InitInterstitial(); }
  void InitInterstitial();
  void ShowInterstitial();

  // Replaced at each LoadAd; once Dispose has emptied it, LoadAd does nothing.
  std::unique_ptr<services::ggo::InterstitialAd> interstitial;
};

class GgoRewardBasedVideoAd : public NetworkUnit<GgoRewardBasedVideoAd> {
 public:
  void Dispose() override;
  bool occupied() const override { return false; }
  void LoadAd() override;
  void Show() override;

 private:
  void SetUp() override { InitVideo(); }
  void InitVideo();

  std::unique_ptr<services::ggo::RewardedAd> rewardBasedVideo;
  // Copied when the unit is constructed, so a hook put in ADUtil later does not reach this unit.
  VideoStateHook calleeVideoStateChange = VideoStateHook::Current();
};

}  // namespace Ad
