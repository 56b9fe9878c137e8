/*
 * Connects the C++ side to the Java class of the mediation service. The constructor looks the
 * class up, and each CallBack method builds a Java proxy for one listener type, in which Forward
 * ties Java method names to C++ methods. A call from Java then ends in the listener that was
 * passed in. Nothing here moves it to the main thread; AdtBanner posts there itself.
 */
#include "ads/plovo/android_agent_plovo.h"

#include <utility>

#include "services/java/mediation_class.h"

using namespace engine;

namespace {

// Has the proxy answer the Java method `name` by calling the listener's `method`.
template <class Listener, class... Parameters>
void Forward(JavaObject& proxy, std::string name, Listener& listener, void (Listener::*method)(Parameters...)) {
  // The listener is captured by reference, so it must live as long as the proxy. The parameter
  // types come from the listener's method: for `void (bool)` the lambda takes one bool, and a
  // changed signature changes what Java has to supply.
  proxy.Define(std::move(name), [&listener, method](Parameters... arguments) { (listener.*method)(arguments...); });
}

}  // namespace

AndroidAgentPlovo::AndroidAgentPlovo() {
  try {
    mPlovo = Java::Class(services::kMediationClass);
  } catch (const JavaError& error) {
    // Without the Java class the agent still gets built, with mPlovo empty.
    Log::Warning("{}", error.what());
  }
}

void AndroidAgentPlovo::LogAndTell(std::string_view method) const {
  // The log line depends on the class having been found; Tell runs either way.
  if (mPlovo) Log::Info("{}", method);
  Tell(method);
}

JavaRef AndroidAgentPlovo::PlovoInitCallBack(AdplovoInitListener* listener) {
  // Takes the place of a null listener. It is static because the proxy keeps a reference to it
  // after this method returns.
  static AdplovoInitListener nobody;
  using Listener = AdplovoInitListener;
  const JavaRef proxy = JavaObject::Make("com.plovo.mediationsdk.InitCallback");
  Forward(*proxy, "onSuccess", listener ? *listener : nobody, &Listener::onSuccess);
  Forward(*proxy, "onError", listener ? *listener : nobody, &Listener::onError);
  return proxy;
}

JavaRef AndroidAgentPlovo::PlovoBannerCallBack(AdplovoBannerAdListener& listener) {
  using Listener = AdplovoBannerAdListener;
  const JavaRef proxy = JavaObject::Make("com.plovo.mediationsdk.api.vendra.BannerListener");
  Forward(*proxy, "onBannerAdAvailabilityChanged", listener, &Listener::onBannerAdAvailabilityChanged);
  Forward(*proxy, "onBannerAdClicked", listener, &Listener::onBannerAdClicked);
  Forward(*proxy, "onBannerAdExpanded", listener, &Listener::onBannerAdExpanded);
  Forward(*proxy, "onBannerAdCollapsed", listener, &Listener::onBannerAdCollapsed);
  Forward(*proxy, "onBannerClosed", listener, &Listener::onBannerClosed);
  return proxy;
}

JavaRef AndroidAgentPlovo::PlovoInterstitialCallBack(AdplovoInterstitialAdListener& listener) {
  using Listener = AdplovoInterstitialAdListener;
  const JavaRef proxy = JavaObject::Make("com.plovo.mediationsdk.api.vendra.InterstitialListener");
  // The string is the name that Java calls, while the C++ method may be spelled otherwise: here
  // onInterstitialAdAvailabilityChanged leads to a method with a capital O.
  Forward(*proxy, "onInterstitialAdAvailabilityChanged", listener, &Listener::OnInterstitialAdAvailabilityChanged);
  Forward(*proxy, "onInterstitialAdShowed", listener, &Listener::OnInterstitialAdShowed);
  Forward(*proxy, "onInterstitialAdShowFailed", listener, &Listener::OnInterstitialAdShowFailed);
  Forward(*proxy, "onInterstitialAdClosed", listener, &Listener::OnInterstitialAdClosed);
  Forward(*proxy, "onInterstitialAdClicked", listener, &Listener::OnInterstitialAdClicked);
  return proxy;
}

JavaRef AndroidAgentPlovo::PlovoNativeCallBack(AdplovoNativeAdListener& listener) {
  using Listener = AdplovoNativeAdListener;
  const JavaRef proxy = JavaObject::Make("com.plovo.mediationsdk.api.vendra.NativeListener");
  // These Java names start with a capital, unlike those of the other listeners.
  Forward(*proxy, "OnNativeAdAvailabilityChanged", listener, &Listener::OnNativeAdAvailabilityChanged);
  Forward(*proxy, "OnNativeAdImpression", listener, &Listener::OnNativeAdImpression);
  Forward(*proxy, "OnNativeAdClicked", listener, &Listener::OnNativeAdClicked);
  return proxy;
}

JavaRef AndroidAgentPlovo::PlovoRewardedVideoCallBack(AdplovoRewardedVideoListener& listener) {
  using Listener = AdplovoRewardedVideoListener;
  const JavaRef proxy = JavaObject::Make("com.plovo.mediationsdk.api.vendra.VideoListener");
  Forward(*proxy, "onRewardedVideoAvailabilityChanged", listener, &Listener::OnRewardedVideoAvailabilityChanged);
  Forward(*proxy, "onRewardedVideoAdShowed", listener, &Listener::OnRewardedVideoAdShowed);
  Forward(*proxy, "onRewardedVideoAdShowFailed", listener, &Listener::OnRewardedVideoAdShowFailed);
  Forward(*proxy, "onRewardedVideoAdClicked", listener, &Listener::OnRewardedVideoAdClicked);
  Forward(*proxy, "onRewardedVideoAdClosed", listener, &Listener::OnRewardedVideoAdClosed);
  Forward(*proxy, "onRewardedVideoAdStarted", listener, &Listener::OnRewardedVideoAdStarted);
  Forward(*proxy, "onRewardedVideoAdEnded", listener, &Listener::OnRewardedVideoAdEnded);
  // Forwarded apart from ended and closed, since neither of those tells the listener of a reward.
  Forward(*proxy, "onRewardedVideoAdRewarded", listener, &Listener::OnRewardedVideoAdRewarded);
  return proxy;
}
