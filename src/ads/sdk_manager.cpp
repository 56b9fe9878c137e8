/*
 * Finds or builds the one ad adapter and passes the ad service's answers on to the callbacks that
 * were registered with it. Instance looks in the scene before it creates anything, so an adapter
 * placed there is used instead of a second one.
 */
#include "ads/sdk_manager.h"

#include "ads/adapter/ad_mediation_sdk.h"
#include "ads/answer_once.h"
#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"

using namespace engine;

SDKManager* SDKManager::Instance() {
  // Tested first, so that code running during shutdown cannot bring a new adapter to life. Callers
  // must expect null.
  if (_gameIsQuitting) {
    Log::Warning("SDKManager singleton already destroyed! returning null.");
    return nullptr;
  }
  if (!_instance) _instance = Scene::FindComponent<SDKManager>();
  if (!_instance) _instance = Create();
  return _instance;
}

SDKManager& SDKManager::Create() {
  SceneObject& object = SceneObject::Create("(singleton)SDKManager");
  // Destroying the adapter sets _gameIsQuitting for good, so losing it with its scene would leave
  // Instance null for the rest of the run.
  object.KeepAcrossScenes();
  const bool isPhone = Device::Profile().kind != DeviceKind::Desktop;
  SDKManager& adapter = isPhone ? object.Add<ADMediation_SDK>() : object.Add<SDKManager>();
  // typeid of a reference to a polymorphic object gives the real class, so the log shows which
  // adapter was chosen.
  Log::Info("{} is instance", ClassName(typeid(adapter)));
  return adapter;
}

bool SDKManager::InitSDKManager(Action onComplete) {
  if (onComplete) onComplete();
  return true;
}

// Adds to the ids already there; an id registered twice is kept twice.
void SDKManager::RegisterInterstitial_PlaceIds(const std::vector<std::string>& placeids) {
  interstitial_PlaceIds.insert(interstitial_PlaceIds.end(), placeids.begin(), placeids.end());
}

// Completion and failure share one callback, so the first of them settles it. Closing has its own.
void SDKManager::onVideoComplete(const std::string&) { AnswerOnce(PlayVideoComplete, true); }

void SDKManager::onVideoFailed(const std::string&) { AnswerOnce(PlayVideoComplete, false); }

void SDKManager::onVideoClose(const std::string&) { AnswerOnce(CloseVideo, false); }

// These two call a copy, because a callback may replace itself.

void SDKManager::OnInterstitialDidShow() {
  if (const Action callback = InterstitialDidShow) callback();
}

void SDKManager::OnRewaredVideoCompleted() {
  if (const Action callback = VideoReady) callback();
}

std::string SDKManager::GetOSVersion() const { return Device::Profile().systemVersion; }
