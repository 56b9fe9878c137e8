#include "ads/ad_mgr.h"

#include "ads/sdk_manager.h"

void AdMgr::Init() {}

bool AdMgr::IsCanPlayVideo(const std::string& adScene) {
  SDKManager* adapter = SDKManager::Instance();
  return adapter && adapter->IsCanPlayVideo(adScene);
}

void AdMgr::ShowRewardVideo(const std::string& adScene, std::function<void(bool)> onComplete) {
  SDKManager* adapter = SDKManager::Instance();
  if (!adapter) return;
  adapter->RegisterVideoComplete(std::move(onComplete));
  adapter->ShowRewardVideo(adScene);
}
