/*
 * Gives one process-wide object for the Java mediation service and hands its calls to an
 * AndroidAgentPlovo. AdtBanner shows the order of use: set the listener, call init, name the unit
 * id, then load and show. No state is kept here besides the agent, so what a call does or answers
 * is decided there.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/plovo/android_agent_plovo.h"

// The door to the mediation service of the Java side: it passes each operation but `debug` to the platform's agent.
// The game's own ads do not come this way.
class AdPlovo : public AdPlovoAgent {
 public:
  static constexpr std::string_view VENDRA_PLUGIN_VERSION = "4.0.0";

  // Built on the first call, together with its agent; C++ makes sure that this happens once even
  // if several threads arrive together.
  static AdPlovo& Agent() {
    static AdPlovo _instance;
    return _instance;
  }

  // The listener may be null: AdtBanner passes none.
  void init(const std::string& appkey, AdplovoInitListener* listener) override {
    _platformAgent->init(appkey, listener);
  }
  bool isInitialized() override { return _platformAgent->isInitialized(); }
  void setUserConsent(const std::string& consent) override { _platformAgent->setUserConsent(consent); }

  void InitVideoUnitId(const std::string& id) override { _platformAgent->InitVideoUnitId(id); }
  // The proxy that PlovoRewardedVideoCallBack builds keeps a reference to the listener, so a local
  // object will not do.
  void setRewardedVideoListener(AdplovoRewardedVideoListener& listener) override {
    _platformAgent->setRewardedVideoListener(listener);
  }
  void loadRewardedVideo() override { _platformAgent->loadRewardedVideo(); }
  // Both overloads need an override: if one were left out, the other would hide it from callers of
  // this class.
  void loadRewardedVideo(const std::string& id) override { _platformAgent->loadRewardedVideo(id); }
  bool isRewardedVideoReady() override { return _platformAgent->isRewardedVideoReady(); }
  bool isRewardedVideoReady(const std::string& id) override { return _platformAgent->isRewardedVideoReady(id); }
  void showRewardedVideo() override { _platformAgent->showRewardedVideo(); }
  void showRewardedVideo(const std::string& scene) override { _platformAgent->showRewardedVideo(scene); }

  void InitInterstitialUnitId(const std::string& id) override { _platformAgent->InitInterstitialUnitId(id); }
  void setInterstitialListener(AdplovoInterstitialAdListener& listener) override {
    _platformAgent->setInterstitialListener(listener);
  }
  void loadInterstitial() override { _platformAgent->loadInterstitial(); }
  void loadInterstitial(const std::string& id) override { _platformAgent->loadInterstitial(id); }
  bool isInterstitialReady() override { return _platformAgent->isInterstitialReady(); }
  bool isInterstitialReady(const std::string& id) override { return _platformAgent->isInterstitialReady(id); }
  void showInterstitial() override { _platformAgent->showInterstitial(); }
  void showInterstitial(const std::string& scene) override { _platformAgent->showInterstitial(scene); }

  // AdtBanner passes -1 for width, height and align alike, to leave them to the service.
  void InitBannerUnitId(const std::string& id, int width, int height, int align) override {
    _platformAgent->InitBannerUnitId(id, width, height, align);
  }
  void setBannerListener(AdplovoBannerAdListener& listener) override { _platformAgent->setBannerListener(listener); }
  void loadBanner() override { _platformAgent->loadBanner(); }
  void loadBanner(const std::string& id) override { _platformAgent->loadBanner(id); }
  // Hiding goes through here too, with false.
  void showBanner(bool show) override { _platformAgent->showBanner(show); }
  void InitCloseBannerBtn() override { _platformAgent->InitCloseBannerBtn(); }
  void ShowCloseBannerBtn(bool show) override { _platformAgent->ShowCloseBannerBtn(show); }
  void UpdateBannerCloseConfig(const std::string& closeResName, bool rightAlign, float scale,
                               int closeNumber) override {
    _platformAgent->UpdateBannerCloseConfig(closeResName, rightAlign, scale, closeNumber);
  }

  void InitNativeUnitId(const std::string& id) override { _platformAgent->InitNativeUnitId(id); }
  void setNativeListener(AdplovoNativeAdListener& listener) override { _platformAgent->setNativeListener(listener); }
  void LoadNative() override { _platformAgent->LoadNative(); }
  bool IsNativeReady() override { return _platformAgent->IsNativeReady(); }
  void ShowNative(bool show) override { _platformAgent->ShowNative(show); }

 private:
  // Held by the base type: an operation that the platform's class does not override falls back to
  // the empty one, so a question gets false. A failed Java lookup in the agent's constructor is
  // only logged, so Agent() still gives an object.
  std::unique_ptr<AdPlovoAgent> _platformAgent = std::make_unique<AndroidAgentPlovo>();
};
