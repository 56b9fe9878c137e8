#include "ads/sdk_manager.h"

#include "engine/scene/scene.h"

using namespace engine;

SDKManager* SDKManager::Instance() {
  if (_gameIsQuitting) return nullptr;
  if (!_instance) _instance = Scene::FindComponent<SDKManager>();
  if (!_instance) {
    _instance = SceneObject::Create("(singleton)SDKManager").Add<SDKManager>();
    _instance->Object().KeepAcrossScenes();
  }
  return _instance;
}

bool SDKManager::InitSDKManager(Action onComplete) {
  if (onComplete) onComplete();
  return true;
}
