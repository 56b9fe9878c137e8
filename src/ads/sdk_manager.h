#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

// The adapter between the ad facade and an ad service. This base has no ad to show.
class SDKManager : public engine::Component {
 public:
  // The one in the scene, or a new one. Null once it has been destroyed.
  static SDKManager* Instance();

  virtual bool InitSDKManager(engine::Action onComplete);
  virtual bool IsCanPlayVideo(const std::string& /*adScene*/) { return false; }
  virtual bool ShowRewardVideo(const std::string& /*adScene*/) { return false; }

  void RegisterVideoComplete(std::function<void(bool)> onComplete) { PlayVideoComplete = std::move(onComplete); }

  std::function<void(bool)> PlayVideoComplete;

  void OnDestroy() override { _gameIsQuitting = true; }

 private:
  static inline engine::Ref<SDKManager> _instance;
  static inline bool _gameIsQuitting = false;
};
