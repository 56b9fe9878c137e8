/*
 * Routes each request to the shared bridge of its ad format and returns the bridge's answer,
 * except for banners, whose bridge reports nothing back and which therefore always answer true.
 */
#include "ads/adapter/kelo_ad_sdk.h"

#include "ads/adapter/format_bridges.h"
#include "engine/core/log.h"

bool KeloADsdk::IsCanShowInterstitialAD(const std::string&) { return KeloInsert::Instance().IsReady(); }

bool KeloADsdk::ShowInterstitialAD(const std::string&) { return KeloInsert::Instance().ShowInterstitial(); }

bool KeloADsdk::ShowOrHideBanner(bool show) {
  show ? KeloBanner::Instance().Show() : KeloBanner::Instance().Hide();
  return true;
}

// The caller's place is ignored: readiness is asked under one fixed name, whereas ShowVideo passes
// on the place it was given.
bool KeloADsdk::IsCanPlayVideo(const std::string&) { return KeloVideo::Instance().IsReady("reward_isready"); }

bool KeloADsdk::ShowVideo(const std::string& placeID) {
  engine::Log::Error("showvideo");
  return KeloVideo::Instance().ShowVideo(placeID);
}

void KeloADsdk::RegisterCallBack(ISDKMediatonCallBack& callback) {
  KeloVideo::Instance().RegisterCallBack(callback);
  KeloInsert::Instance().RegisterCallBack(callback);
}
