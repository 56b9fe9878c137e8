/*
 * Loads and shows full-screen and rewarded ads through the shared loader of TTAdBroker. SetUp
 * fills the ad slot once; LoadAd passes it with the unit itself as listener, and the network
 * answers by OnError or by handing over an ad. Show uses that ad, and Dispose lets go of it.
 */
#include "ads/networks/tt_units.h"

#include <fmt/format.h>

#include <utility>

#include "ads/networks/network_brokers.h"

namespace Ad {

using namespace services::tt;

namespace {

constexpr engine::Vec2i kImageSize{1080, 1920};

// Code 7 with the message "timeout" gives "7:timeout".
std::string ErrorText(int code, const std::string& message) { return fmt::format("{}:{}", code, message); }

}  // namespace

// Interstitial

void TTAdInterstitialAd::InitInterstitial() {
  adSlot = {.codeId = _key(),
            .supportsDeepLink = true,
            .acceptedImageSize = kImageSize,
            .orientation = Orientation::Horizontal};
}

void TTAdInterstitialAd::LoadAd() {
  ADUnitBase::LoadAd();
  TTAdBroker::AdBridge().LoadFullScreenVideoAd(adSlot, *this);
}

void TTAdInterstitialAd::OnError(int code, const std::string& message) {
  // No fill gets the same fixed text as in the Vendra units; other codes keep their number and
  // message.
  ADUnitBase::OnError(code == kNoFillCode ? "NoFill" : ErrorText(code, message));
}

void TTAdInterstitialAd::OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) {
  intersititialAd = std::move(ad);
  // Set before OnLoaded, so that a show started from there already has its listener.
  intersititialAd->SetInteractionListener(*this);
  OnLoaded();
}

void TTAdInterstitialAd::Show() {
  ADUnitBase::Show();
  // Before the first ad arrives, or after Dispose, Require reports "show failed" and nothing is
  // shown.
  if (Require(intersititialAd != nullptr)) intersititialAd->ShowFullScreenVideoAd();
}

void TTAdInterstitialAd::Dispose() {
  ADUnitBase::Dispose();
  intersititialAd.reset();
}

// Rewarded video

void TTAdRewardVideoAd::InitVideo() {
  adSlot = {.codeId = _key(),
            .supportsDeepLink = true,
            .acceptedImageSize = kImageSize,
            .rewardName = "reward",
            .rewardAmount = 1,
            .userId = "1",
            .mediaExtra = "media_extra",
            .orientation = Orientation::Vertical};
}

void TTAdRewardVideoAd::LoadAd() {
  ADUnitBase::LoadAd();
  TTAdBroker::AdBridge().LoadRewardVideoAd(adSlot, *this);
}

void TTAdRewardVideoAd::OnError(int code, const std::string& message) { ADUnitBase::OnError(ErrorText(code, message)); }

void TTAdRewardVideoAd::OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {
  rewardVideo = std::move(ad);
  rewardVideo->SetInteractionListener(*this);
  OnLoaded();
}

void TTAdRewardVideoAd::OnRewardVerify(bool verify, int, const std::string&) {
  // An unverified reward is dropped; the amount and the name are not used.
  if (verify) OnVideoReward();
}

void TTAdRewardVideoAd::Show() {
  ADUnitBase::Show();
  if (Require(rewardVideo != nullptr)) rewardVideo->ShowRewardVideoAd();
}

void TTAdRewardVideoAd::Dispose() {
  ADUnitBase::Dispose();
  rewardVideo.reset();
}

}  // namespace Ad
