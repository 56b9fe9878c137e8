/*
 * Passes the game's ad requests on to the current adapter, and the adapter's events on to
 * analytics. Each request looks the adapter up anew, so one that is missing or has gone is noticed
 * at that moment. A show request first leaves its callback with the adapter and then asks for the
 * ad. In the other direction, the handlers added at start-up turn each event into a fixed id, sent
 * along with a parameter dictionary that they all share.
 */
#include "ads/ad_mgr.h"

#include <utility>

#include "ads/sdk_manager.h"
#include "analytics/events/dic_enmy.h"
#include "analytics/sdk_manager_test.h"

namespace {

void Send(std::string_view id) {
  if (SDKManagerTest* sender = SDKManagerTest::Current()) sender->SendEvent(id, DicEnmy::Eventdic);
}

// The position has to be filled in before the send, because Send takes its parameters from the
// shared dictionary.
void SendWithPosition(std::string_view id) {
  DicEnmy::Fill({{"POS", "POS"}});
  Send(id);
}

}  // namespace

// The adapter must exist by now: without one nothing is subscribed, and no later call here makes
// up for it.
void AdMgr::Init() {
  SDKManager* adapter = SDKManager::Instance();
  if (!adapter) return;
  adapter->OnBanerClosed.Add(OnBannerClosed);
  adapter->OnBanerShowed.Add(OnBanerShowed);
  adapter->OnBannerClicked.Add(OnBannerClicked);
  adapter->OnInterstitialClicked.Add(OnInterstitialClicked);
  adapter->OnInterstitialShowed.Add(OnInterstitialShowed);
  adapter->OnVideoShowed.Add(OnVideoShowed);
  adapter->OnVideoClicked.Add(OnVideoClicked);
}

bool AdMgr::IsCanPlayVideo(const std::string& adScene) {
  SDKManager* adapter = SDKManager::Instance();
  return adapter && adapter->IsCanPlayVideo(adScene);
}

void AdMgr::ShowRewardVideo(const std::string& adScene, std::function<void(bool)> onComplete) {
  SDKManager* adapter = SDKManager::Instance();
  if (!adapter) return;
  // The callback goes in first, so that it is already in place if the answer comes during the show
  // call itself.
  adapter->RegisterVideoComplete(std::move(onComplete));
  adapter->ShowRewardVideo(adScene);
}

bool AdMgr::IsCanShowInterstitialAD(const std::string& adScene) {
  SDKManager* adapter = SDKManager::Instance();
  return adapter && adapter->IsCanShowInterstitialAD(adScene);
}

void AdMgr::ShowInterstitialAD(const std::string& adScene, engine::Action onComplte) {
  SDKManager* adapter = SDKManager::Instance();
  if (!adapter) return;
  adapter->RegisterInterstitialDidShowEvent(std::move(onComplte));
  adapter->ShowInterstitialAD(adScene);
}

void AdMgr::ShowInterstitialAD(engine::Action onComplte) {
  if (SDKManager* adapter = SDKManager::Instance()) adapter->RegisterInterstitialDidShowEvent(std::move(onComplte));
}

void AdMgr::OnBanerShowed() { Send("s_banner_impressions"); }
void AdMgr::OnBannerClicked() { Send("s_banner_click_in"); }
void AdMgr::OnInterstitialClicked() { SendWithPosition("s_insert_click_in"); }
void AdMgr::OnInterstitialShowed() { SendWithPosition("s_insert_impressions"); }
void AdMgr::OnVideoShowed() { SendWithPosition("s_video_impressions"); }
void AdMgr::OnVideoClicked() { SendWithPosition("s_video_click_in"); }
