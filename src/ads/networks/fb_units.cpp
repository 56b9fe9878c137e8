/*
 * Adapts three kinds of network ad, a banner, an interstitial and a rewarded video, to the common
 * unit interface. The network's callbacks are connected when an ad object is made, and lead to the
 * shared OnLoaded, OnError, OnImpression and OnClose steps. The banner keeps its view between
 * loads and tracks whether it ever had an ad; the full-screen units count impressions and failures
 * according to whether they are showing.
 */
#include "ads/networks/fb_units.h"

#include <utility>

#include "ads/networks/network_brokers.h"
#include "services/mediation/debug_utils.h"

namespace Ad {

using namespace services::fb;

// Banner

void FBAdView::InitBanner() {
  // A view that has never had an ad is as good as a new one.
  if (bannerView && _isNoFillOn1stTime && !_hasShowed) return;
  _isNoFillOn1stTime = _hasShowed = false;
  bannerView = std::make_unique<AdView>(_key(), AdSize::BANNER_HEIGHT_50);
  bannerView->Register(ADUtil::rootObj);
  bannerView->didLoad.Add(this, &FBAdView::OnBannerOk);
  bannerView->didFailWithError.Add(this, &FBAdView::OnBannerFail);
  bannerView->didClick.Add(this, &FBAdView::OnClick);
  bannerView->willLogImpression.Add(this, &FBAdView::OnImpression);
}

void FBAdView::OnBannerOk() {
  OnLoaded();
  _hasShowed = true;
  _lastAutoRefreshSec = ADUtil::realtimeSinceStartup;
  Show();
}

void FBAdView::OnBannerFail(const std::string& error) {
  // If the very first load fails this becomes true, and InitBanner keeps the view. If a load fails
  // after an earlier success it becomes false, and InitBanner builds a new view.
  _isNoFillOn1stTime = !_hasShowed;
  OnError(error);
}

void FBAdView::LoadAd() {
  if (!bannerView) return;
  ADUnitBase::LoadAd();
  bannerView->LoadAd();
}

void FBAdView::Show() {
  if (!Require(bannerView != nullptr)) return;
  ADUnitBase::Show();
  bannerView->Show(0, ADUtil::BannerBottomPosInDp());
}

void FBAdView::ShowBanner() {
  if (!bannerView) InitBanner();
  LoadAd();
  Show();
  DebugUtils::DebugLog("ShowBanner:" + _code());
}

void FBAdView::HideBanner() {
  if (!bannerView) return;
  RebuildRawUnit();
  // This comes last because RebuildRawUnit may just have made a new view through InitBanner.
  bannerView.reset();
}

void FBAdView::RebuildRawUnit() {
  ADUnitBase::RebuildRawUnit();
  InitBanner();
}

void FBAdView::DisposeRawUnit() {
  ADUnitBase::DisposeRawUnit();
  bannerView.reset();
}

void FBAdView::Dispose() {
  bannerView.reset();
  // Without this, a ticker that had been given OnAutoRefresh would go on calling a disposed unit.
  ADUtil::calleeMainTicker.Remove(this, &FBAdView::OnAutoRefresh);
  ADUnitBase::Dispose();
}

void FBAdView::OnAutoRefresh() {
  if (!_hasShowed || ADUtil::realtimeSinceStartup - _lastAutoRefreshSec < FBAdBroker::autoRefreshBannerItv) return;
  // The wait restarts at the request, and again in OnBannerOk when an ad arrives. A failed request
  // is therefore not repeated on the next tick but after a full interval.
  _lastAutoRefreshSec = ADUtil::realtimeSinceStartup;
  Request(false, -1);
}

// Interstitial

void FBInterstitialAd::Connect(InterstitialAd& ad) {
  ad.didLoad.Add(this, &FBInterstitialAd::OnLoaded);
  ad.didFailWithError.Add(this, &FBInterstitialAd::OnError);
  ad.willLogImpression.Add([this] {
    if (!std::exchange(_hasImpression, true)) OnImpression();
  });
}

void FBInterstitialAd::Show() {
  // Cleared before the ad is shown, so that the first impression of this show counts and its
  // repeats do not.
  _hasImpression = false;
  FBFullScreenUnit::Show();
}

// Rewarded video

void FBRewardedVideoAd::Connect(RewardedVideoAd& ad) {
  ad.didLoad.Add([this] {
    OnLoaded();
    calleeVideoStateChange(true);
  });
  ad.willLogImpression.Add([this] {
    OnImpression();
    calleeVideoStateChange(false);
  });
  ad.didFailWithError.Add(this, &FBRewardedVideoAd::OnVideoFail);
  ad.didComplete.Add(this, &FBRewardedVideoAd::OnVideoReward);
}

void FBRewardedVideoAd::OnVideoFail(const std::string& error) {
  if (showing()) {
    // This does not count against the unit. No close will follow, and the game is waiting for one.
    ADUtil::calleeADDataCollect({.strEvent = kErrorEvent, .source = strCh(), .unit = _code(), .reason = error});
    return OnClose();
  }
  OnError(error);
  calleeVideoStateChange(false);
}

void FBRewardedVideoAd::Dispose() {
  calleeVideoStateChange = {};
  FBFullScreenUnit::Dispose();
}

}  // namespace Ad
