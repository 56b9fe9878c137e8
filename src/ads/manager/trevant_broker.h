#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/manager/ad_instance.h"
#include "engine/core/ref.h"
#include "services/mediation/ad_trader.h"
#include "services/mediation/ad_util.h"

// The broker over the mediation core, and the game's only contact with it.
class TrevantBroker : public ADInstance, public engine::Tracked {
 public:
  static constexpr char kConfigPath[] = "Json/cfg/AdCfg";

  // Starts the core and deploys the ad configuration. False when there is no such resource.
  bool InitAd(engine::SceneObject& root) override;

  bool IsNativeReady(std::string_view scense) override;
  bool IsRewardReady(std::string_view scense) override;
  bool IsInterReady(std::string_view scense) override { return IsSceneReady(scense); }
  bool IsCrossPromoReady() override;
  bool IsSceneReady(std::string_view scense) const { return ADTrader::inst.IsAvaiable(scense); }
  std::string SceneState(std::string_view scense) override { return ADTrader::inst.SceneState(scense); }

  void LoadInter(std::string_view scense) override { ADTrader::inst.Load(scense); }
  void LoadNative(std::string_view scense) override { ADTrader::inst.Load(scense); }
  void LoadReward(std::string_view scense) override { ADTrader::inst.Load(scense); }

  void ShowReward(std::string_view scense) override;
  void ShowInter(std::string_view scense) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCrossPromo(engine::SceneObject* contrianer) override;
  void HideCrossPromo() override;
  void ShowNative(engine::SceneObject* nativeTemplate) override { InitNativeAd(nativeTemplate); }
  void HideNative() override;

  static std::string GetCountryCode();
  static int GetStandDpi() { return 160; }
  void AdaptNativeWrapper() {}

 private:
  void StartCore(engine::SceneObject& root);
  // The member as a callback for the core, which outlives the broker.
  template <class Method>
  auto Callback(Method method);

  static engine::Camera* FetchMainCamera();
  static void OnVideoStateChange(bool /*avaiable*/) {}
  void CollectAdData(const Ad::AdReport& report);
  void OnVideoReward(bool isReward);
  void HandleInterClose(bool /*isReward*/) { HandleAdInterClose(); }

  void InitNativeAd(engine::SceneObject* nativeTemplate);
  void OnShowNative(std::shared_ptr<Ad::INativeWrapper> unit);
  void ShowFBNative() const;

  std::shared_ptr<Ad::INativeWrapper> _nativeWrapper;
  engine::Ref<engine::SceneObject> NativeTemplate;
  // What was last heard of rewarded videos, so that OnRewardReady is not raised twice for one.
  bool isRewardReady = false;
};
