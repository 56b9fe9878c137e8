/*
 * Offers house ads through the method names of a Java mediation service. Each ad format gets a
 * Slot, which the defined methods share: load and show calls go to its HouseAd, and the ad's
 * events come back through Tell as calls on the Java listener. Native ads have no Slot and are
 * always reported as unavailable. The option calls are accepted and do nothing.
 */
#include "services/java/mediation_class.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/device/java.h"
#include "services/answer_later.h"
#include "services/house/house_ad.h"

namespace services {
namespace {

using namespace engine;

// The ad of one format, and who listens to it.
class Slot {
 public:
  // `stem` starts the names of the listener's methods.
  Slot(HouseFormat format, std::string stem)
      : ad(format, std::string(kHousePlacementPrefix) + "java", std::bind_front(&Slot::Tell, this)),
        format_(format),
        stem_(std::move(stem)) {}

  // The scene is kept because the ad's events come later and carry none. It is stored before the
  // show, so a failure names it too.
  void Show(std::string scene) {
    scene_ = std::move(scene);
    ad.Show();
  }

  HouseAd ad;
  JavaRef listener;

 private:
  void Tell(HouseEvent event) const {
    // Events without a listener are dropped, not kept for one that is set later.
    if (!listener) return;
    using enum HouseEvent;
    const bool isBanner = format_ == HouseFormat::Banner, isVideo = format_ == HouseFormat::Rewarded;
    // Availability uses the bare stem, the other calls this name. For the stem "onRewardedVideo"
    // that gives "onRewardedVideoAvailabilityChanged" but "onRewardedVideoAdShowed";
    // "onInterstitialAd" already ends in "Ad" and is used as it is.
    const std::string ofAd = isVideo ? stem_ + "Ad" : stem_;
    if (event == Loaded || event == NoFill) listener->Call(stem_ + "AvailabilityChanged", event == Loaded);
    // A banner's listener hears neither of a failed show nor of an opened banner.
    if (event == ShowFailed && !isBanner) listener->Call(ofAd + "ShowFailed", scene_, FailureText(event));
    if (event == Opened && !isBanner) listener->Call(ofAd + "Showed", scene_);
    if (event == Opened && isVideo) listener->Call(ofAd + "Started", scene_);
    // For a banner the scene is empty, since `showBanner` goes straight to the ad and sets none.
    if (event == Clicked) listener->Call(ofAd + "Clicked", scene_);
    if (event == Completed && isVideo) listener->Call(ofAd + "Ended", scene_);
    // The reward follows the end of the video and comes before Closed, which is a later event. A
    // video closed early brings no Completed and so no reward.
    if (event == Completed && isVideo) listener->Call(ofAd + "Rewarded", scene_);
    if (event == Closed) listener->Call(ofAd + "Closed", scene_);
  }

  HouseFormat format_;
  std::string stem_;
  std::string scene_;
};

std::shared_ptr<Slot> DefineSlot(JavaObject& service, const std::string& name, HouseFormat format, std::string stem) {
  // The ad's listener holds a plain pointer to the Slot, so the Slot must stay at one address. The
  // shared pointer sees to that, and the lambdas that copy it keep the Slot alive.
  const auto slot = std::make_shared<Slot>(format, std::move(stem));
  service.Define("set" + name + "Listener", [slot](JavaRef listener) { slot->listener = std::move(listener); });
  service.Define("load" + name, [slot] { slot->ad.Load(); });
  // The form with an id does the same as the one without: a format has a single ad, whatever id is
  // asked for.
  service.Define("load" + name, [slot](std::string /*id*/) { slot->ad.Load(); });
  return slot;
}

void DefineFullScreen(JavaObject& service, const std::string& name, HouseFormat format, std::string stem) {
  const auto slot = DefineSlot(service, name, format, std::move(stem));
  service.Define("is" + name + "Ready", [slot] { return slot->ad.IsLoaded(); });
  service.Define("is" + name + "Ready", [slot](std::string /*id*/) { return slot->ad.IsLoaded(); });
  // Without a scene the stored one is cleared, so events do not carry the scene of an earlier
  // show.
  service.Define("show" + name, [slot] { slot->Show({}); });
  service.Define("show" + name, [slot](std::string scene) { slot->Show(std::move(scene)); });
}

void DefineBanner(JavaObject& service) {
  const auto slot = DefineSlot(service, "Banner", HouseFormat::Banner, "onBannerAd");
  // One method both shows and hides. Showing before the load has ended is fine, as the ad
  // remembers the wish.
  service.Define("showBanner", [slot](bool show) { show ? slot->ad.Show() : slot->ad.Hide(); });
}

void DefineNative(JavaObject& service) {
  // Shared, because the listener is set by one method and read by another after this function has
  // returned.
  const auto listener = std::make_shared<JavaRef>();
  service.Define("setNativeListener", [listener](JavaRef proxy) { *listener = std::move(proxy); });
  service.Define("LoadNative", [listener] {
    // Copies the listener of this moment, so one set before the answer comes does not get it.
    AnswerLater([proxy = *listener] {
      if (proxy) proxy->Call("OnNativeAdAvailabilityChanged", false);
    });
  });
  service.Define("IsNativeReady", [] { return false; });
  service.Define("ShowNative", [](bool) {});
}

// House ads need no ids and have no options.
void DefineOptions(JavaObject& service) {
  // Defined with the parameters callers pass, so that the calls find a method; the values are
  // ignored.
  for (const char* name : {"InitVideoUnitId", "InitInterstitialUnitId", "InitNativeUnitId"}) {
    service.Define(name, [](std::string) {});
  }
  service.Define("InitBannerUnitId", [](std::string, int, int, int) {});
  service.Define("InitCloseBannerBtn", [] {});
  service.Define("ShowCloseBannerBtn", [](bool) {});
  service.Define("UpdateBannerCloseConfig", [](std::string, bool, float, int) {});
  service.Define("setExtId", [](std::string, std::string) {});
}

}  // namespace

void RegisterMediationClass() {
  JavaObject& service = Java::Register(kMediationClass);
  // There is nothing to start, so the service counts as ready from the first call.
  service.Define("isInit", [] { return true; });
  DefineFullScreen(service, "RewardedVideo", HouseFormat::Rewarded, "onRewardedVideo");
  DefineFullScreen(service, "Interstitial", HouseFormat::Interstitial, "onInterstitialAd");
  DefineBanner(service);
  DefineNative(service);
  DefineOptions(service);
}

}  // namespace services
