/*
 * Passes C++ calls to Java by method name through two private templates, Tell for orders and Ask
 * for yes-or-no questions. Both test mPlovo first, so without it an order is dropped and a
 * question is answered with false. A listener cannot cross as a C++ object, so its setter wraps it
 * in a Java proxy and passes that. The method names are plain strings that the compiler does not
 * check, so a name changed here must change on the Java side too.
 */
#pragma once

#include <string>
#include <string_view>

#include "ads/plovo/ad_plovo_agent.h"
#include "engine/core/log.h"
#include "engine/device/java.h"

// Turns each operation into a static call on the service's Java class. The service starts by itself, so `init` calls
// nothing and its listener is never told. On a device without that class nothing happens.
class AndroidAgentPlovo : public AdPlovoAgent {
 public:
  AndroidAgentPlovo();

  bool isInitialized() override { return Ask("isInit"); }

  void InitVideoUnitId(const std::string& id) override { Tell("InitVideoUnitId", id); }
  // Answers may come on any thread until the process ends, so the listener must live that long.
  // The proxy is built before Tell looks at mPlovo, so also when nothing will be sent.
  void setRewardedVideoListener(AdplovoRewardedVideoListener& listener) override {
    Tell("setRewardedVideoListener", PlovoRewardedVideoCallBack(listener));
  }
  void loadRewardedVideo() override { Tell("loadRewardedVideo"); }
  void loadRewardedVideo(const std::string& id) override { Tell("loadRewardedVideo", id); }
  bool isRewardedVideoReady() override { return Ask("isRewardedVideoReady"); }
  bool isRewardedVideoReady(const std::string& id) override { return Ask("isRewardedVideoReady", id); }
  void showRewardedVideo() override { LogAndTell("showRewardedVideo"); }
  void showRewardedVideo(const std::string& scene) override { Tell("showRewardedVideo", scene); }
  // The extra parameters go first, in a call of their own, because the show call carries only the
  // scene. The other way round, the ad would be asked for before they were known.
  void showRewardedVideo(const std::string& scene, const std::string& extraParams) {
    Tell("setExtId", scene, extraParams);
    showRewardedVideo(scene);
  }

  void InitInterstitialUnitId(const std::string& id) override { Tell("InitInterstitialUnitId", id); }
  void setInterstitialListener(AdplovoInterstitialAdListener& listener) override {
    Tell("setInterstitialListener", PlovoInterstitialCallBack(listener));
  }
  void loadInterstitial() override { Tell("loadInterstitial"); }
  void loadInterstitial(const std::string& id) override { Tell("loadInterstitial", id); }
  bool isInterstitialReady() override { return Ask("isInterstitialReady"); }
  bool isInterstitialReady(const std::string& id) override { return Ask("isInterstitialReady", id); }
  void showInterstitial() override { LogAndTell("showInterstitial"); }
  void showInterstitial(const std::string& scene) override { Tell("showInterstitial", scene); }

  // Java receives the four values in this order and with these types; `align` goes over as a plain
  // number.
  void InitBannerUnitId(const std::string& id, int width, int height, int align) override {
    Tell("InitBannerUnitId", id, width, height, align);
  }
  void setBannerListener(AdplovoBannerAdListener& listener) override {
    Tell("setBannerListener", PlovoBannerCallBack(listener));
  }
  void loadBanner() override { Tell("loadBanner"); }
  void loadBanner(const std::string& id) override { Tell("loadBanner", id); }
  void showBanner(bool show) override { Tell("showBanner", show); }
  void InitCloseBannerBtn() override { Tell("InitCloseBannerBtn"); }
  void ShowCloseBannerBtn(bool show) override { Tell("ShowCloseBannerBtn", show); }
  // Logged even when mPlovo is empty and the call itself is dropped.
  void UpdateBannerCloseConfig(const std::string& closeResName, bool rightAlign, float scale,
                               int closeNumber) override {
    engine::Log::Info("mPlovo.CallStatic UpdateBannerCloseConfig");
    Tell("UpdateBannerCloseConfig", closeResName, rightAlign, scale, closeNumber);
  }

  void InitNativeUnitId(const std::string& id) override { Tell("InitNativeUnitId", id); }
  void setNativeListener(AdplovoNativeAdListener& listener) override {
    Tell("setNativeListener", PlovoNativeCallBack(listener));
  }
  void LoadNative() override { Tell("LoadNative"); }
  bool IsNativeReady() override { return Ask("IsNativeReady"); }
  void ShowNative(bool show) override { Tell("ShowNative", show); }

  // The proxies through which the Java side calls a listener.
  static engine::JavaRef PlovoInitCallBack(AdplovoInitListener* listener);
  static engine::JavaRef PlovoBannerCallBack(AdplovoBannerAdListener& listener);
  static engine::JavaRef PlovoInterstitialCallBack(AdplovoInterstitialAdListener& listener);
  static engine::JavaRef PlovoNativeCallBack(AdplovoNativeAdListener& listener);
  static engine::JavaRef PlovoRewardedVideoCallBack(AdplovoRewardedVideoListener& listener);

 private:
  // Hands each argument to Call with its own C++ type, so the types at the call site count: 1 goes
  // as an int, 1.0f as a float.
  void Tell(std::string_view method, const auto&... arguments) const {
    if (mPlovo) mPlovo->Call(method, arguments...);
  }
  // The && stops at an empty mPlovo, so false means either "no" or "no Java class".
  bool Ask(std::string_view method, const auto&... arguments) const {
    return mPlovo && mPlovo->Call<bool>(method, arguments...);
  }
  void LogAndTell(std::string_view method) const;

  // Empty on a device without the Java class, which turns every Tell and Ask off.
  engine::JavaRef mPlovo;
};
