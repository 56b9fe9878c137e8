#pragma once

#include <string>
#include <string_view>

#include "ads/manager/ad_events.h"
#include "engine/scene/scene_object.h"

// A broker of ads, which it knows by the scene names of the ad configuration. This base has none.
class ADInstance : public AdEvents {
 public:
  virtual ~ADInstance() = default;

  // False when the broker could not start.
  virtual bool InitAd(engine::SceneObject& /*root*/) { return true; }

  virtual bool IsNativeReady(std::string_view /*scense*/) { return false; }
  virtual bool IsRewardReady(std::string_view /*scense*/) { return false; }
  virtual bool IsInterReady(std::string_view /*scense*/) { return false; }
  virtual bool IsCrossPromoReady() { return false; }
  virtual std::string SceneState(std::string_view /*scense*/) { return "unkown"; }

  virtual void LoadInter(std::string_view /*scense*/) {}
  virtual void LoadNative(std::string_view /*scense*/) {}
  virtual void LoadReward(std::string_view /*scense*/) {}

  virtual void ShowReward(std::string_view /*scense*/) {}
  virtual void ShowInter(std::string_view /*scense*/) {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ShowCrossPromo(engine::SceneObject* /*contrianer*/) {}
  virtual void HideCrossPromo() {}
  virtual void ShowNative(engine::SceneObject* /*nativeTemplate*/) {}
  virtual void HideNative() {}

  void HandleRewardReady() { OnRewardReady(); }
  void HandleRewardSkip() { OnRewardSkip(); }
  void HandleRewardClose() { OnRewardClose(); }
  void HandleAdRewarded() { OnRewardComplete(); }
  void HandleAdRewardClick() { OnRewardClick(); }
  void HandleAdInterClick() { OnInterClick(); }
  void HandleAdInterClose() { OnInterClose(); }
  void HandleCrossPromoClick() { OnCrossPromoClick(); }
  void HandleNativeClick() {}
};
