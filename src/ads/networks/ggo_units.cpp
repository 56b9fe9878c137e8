/*
 * Drives banner, interstitial and rewarded units of the services::ggo library. An Init method
 * makes the network object and ties its events to the unit; LoadAd sends a request from
 * GgoAdBroker, and the events then report the outcome through ADUnitBase. An empty pointer marks a
 * disposed unit: LoadAd then does nothing and Show reports an error.
 */
#include "ads/networks/ggo_units.h"

#include "ads/networks/network_brokers.h"

namespace Ad {

using namespace services::ggo;

// Banner

void GgoBannerView::InitBanner() {
  bannerView = std::make_unique<BannerView>(_key(), AdSize::Banner, AdPosition::Bottom);
  bannerView->OnAdLoaded.Add(this, &GgoBannerView::HandleAdLoaded);
  bannerView->OnAdFailedToLoad.Add(this, &GgoBannerView::OnError);
  bannerView->OnAdOpening.Add(this, &GgoBannerView::OnClick);
  bannerView->OnAdClosed.Add(this, &GgoBannerView::OnClose);
}

void GgoBannerView::HandleAdLoaded() {
  bannerView->SetPosition(AdPosition::Bottom);
  OnLoaded();
  // Must be the base's Show: a plain Show() would go through ShowBanner, which loads again, so
  // each arrival would request another ad.
  ADUnitBase::Show();
}

void GgoBannerView::LoadAd() {
  if (!bannerView) return;
  ADUnitBase::LoadAd();
  bannerView->LoadAd(GgoAdBroker::CreateAdRequest());
}

void GgoBannerView::Show() {
  if (!Require(bannerView != nullptr)) return;
  ADUnitBase::Show();
  ShowBanner();
}

void GgoBannerView::ShowBanner() {
  // Unlike Show, which reports an error without a view, this makes one, so LoadAd below cannot
  // return early.
  if (!bannerView) InitBanner();
  LoadAd();
  bannerView->SetPosition(AdPosition::Bottom);
  bannerView->Show();
}

void GgoBannerView::HideBanner() {
  // Without a view nothing is rebuilt either, so hiding leaves a disposed banner disposed.
  if (!bannerView) return;
  bannerView->Hide();
  RebuildRawUnit();
}

void GgoBannerView::RebuildRawUnit() {
  ADUnitBase::RebuildRawUnit();
  InitBanner();
}

void GgoBannerView::DisposeRawUnit() {
  ADUnitBase::DisposeRawUnit();
  bannerView.reset();
}

void GgoBannerView::Dispose() {
  bannerView.reset();
  ADUnitBase::Dispose();
}

// Interstitial

void GgoInterstitialAd::InitInterstitial() {
  interstitial = std::make_unique<InterstitialAd>(_key());
  interstitial->OnAdLoaded.Add(this, &GgoInterstitialAd::OnLoaded);
  interstitial->OnAdFailedToLoad.Add(this, &GgoInterstitialAd::OnError);
  interstitial->OnAdOpening.Add(this, &GgoInterstitialAd::OnImpression);
  interstitial->OnAdClosed.Add(this, &GgoInterstitialAd::OnClose);
}

void GgoInterstitialAd::LoadAd() {
  if (!interstitial) return;
  // Each load gets a new object, so the one from SetUp is replaced by the first load. This has to
  // follow the null check, or it would revive a disposed unit.
  InitInterstitial();
  ADUnitBase::LoadAd();
  interstitial->LoadAd(GgoAdBroker::CreateAdRequest());
}

void GgoInterstitialAd::ShowInterstitial() {
  if (!Require(interstitial != nullptr)) return;
  interstitial->Show();
  ADUnitBase::Show();
}

void GgoInterstitialAd::Dispose() {
  interstitial.reset();
  ADUnitBase::Dispose();
}

// Rewarded video

void GgoRewardBasedVideoAd::InitVideo() {
  rewardBasedVideo = std::make_unique<RewardedAd>(_key());
  rewardBasedVideo->OnAdLoaded.Add([this] {
    OnLoaded();
    calleeVideoStateChange(true);
  });
  rewardBasedVideo->OnAdFailedToLoad.Add([this](const std::string& message) {
    OnError(message);
    calleeVideoStateChange(false);
  });
  rewardBasedVideo->OnAdClosed.Add([this] {
    OnClose();
    calleeVideoStateChange(false);
  });
  rewardBasedVideo->OnAdOpening.Add(this, &GgoRewardBasedVideoAd::OnImpression);
  rewardBasedVideo->OnUserEarnedReward.Add(this, &GgoRewardBasedVideoAd::OnVideoReward);
}

void GgoRewardBasedVideoAd::LoadAd() {
  if (!rewardBasedVideo) return;
  InitVideo();
  ADUnitBase::LoadAd();
  rewardBasedVideo->LoadAd(GgoAdBroker::CreateAdRequest());
  // Gives the hook the present answer at once; the callbacks from InitVideo update it when the
  // load ends.
  calleeVideoStateChange(isAvaiable());
}

void GgoRewardBasedVideoAd::Show() {
  if (!Require(rewardBasedVideo != nullptr)) return;
  ADUnitBase::Show();
  rewardBasedVideo->Show();
  calleeVideoStateChange(isAvaiable());
}

void GgoRewardBasedVideoAd::Dispose() {
  // Silenced first, so nothing that runs during the release can reach the hook.
  calleeVideoStateChange = {};
  rewardBasedVideo.reset();
  ADUnitBase::Dispose();
}

}  // namespace Ad
