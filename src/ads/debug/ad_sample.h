#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

// Put into a scene, it lets buttons drive the ad manager directly, and writes what comes of it to the debug log.
class AdSample : public engine::Component {
 public:
  // Called before an interstitial is loaded.
  engine::Action onFinished;
  // Where cross-promotion is shown.
  engine::Ref<engine::SceneObject> container;

  void LoadInter();
  void LoadReward();
  void ShowBanner();
  void HideBanner();
  void ShowInter();
  void ShowReward();
  void ShowCrossPromo();
  void HideCrossPromo();
  void ShowTestSuite() {}

  // The first four are subscribed from the first frame until the component is disabled.
  void HandleAdInterClose();
  void HandleAdRewarded();
  void HandleRewardSkip();
  void HandleRewardClose();
  void HandleRewardReady();
  void HandleAdRewardClick();
  void HandleAdInterClick();
  void HandleNativeClick();
  void HandleMediationTestSuiteDismissed();

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
};
