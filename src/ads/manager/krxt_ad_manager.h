#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/manager/ad_events.h"
#include "ads/manager/ad_instance.h"
#include "engine/scene/component.h"

// The ad manager, in the first scene. It starts the broker on its first frame, keeps an interstitial and a rewarded
// video loaded, and reports questions and shows to analytics, where `position` and `gameType` label them.
// Before that frame, questions answer false and requests do nothing.
class KRXTADManager : public engine::Component, public AdEvents {
 public:
  // The scenes of the ad configuration.
  static constexpr std::string_view INTER_DEFAULT = "main_inter";
  static constexpr std::string_view REWARD_DEFAULT = "main_reward";
  static constexpr std::string_view NATIVE_DEFAULT = "native";
  static constexpr std::string_view CROSS_PROMO = "cross_promo";

  static constexpr std::string_view kUsualGameType = "default";

  // The first one made.
  static inline engine::Ref<KRXTADManager> Instance;

  // The position "mute" is not reported.
  bool IsRewardReady(std::string_view position, std::string_view gameType = kUsualGameType);
  bool IsInterReady(std::string_view position, std::string_view gameType = kUsualGameType);
  bool IsNativeAdReady(std::string_view position, std::string_view gameType = kUsualGameType);
  bool IsCrossPromoReady(std::string_view position, std::string_view gameType = kUsualGameType);

  // With no ad ready these three do nothing: no event is raised, and no callback answered.
  void ShowReward(std::string_view position, std::string_view gameType = kUsualGameType);
  void ShowReward(std::string_view position, std::function<void(bool)> callback, std::string_view gameType);
  void ShowInter(std::string_view position, std::string_view gameType = kUsualGameType);

  void ShowNative(std::string_view position, engine::SceneObject* nativeTemplate);
  void HideNative() { instance->HideNative(); }
  void ShowCrossPromo(engine::SceneObject* contrianer, std::string_view position,
                      std::string_view gameType = kUsualGameType);
  void HideCrossPromo() { instance->HideCrossPromo(); }
  void ShowBanner() { instance->ShowBanner(); }
  void HideBanner() { instance->HideBanner(); }

  void LoadInter();
  void LoadReward();
  void LoadNative() { instance->LoadNative(NATIVE_DEFAULT); }

  // For a broker that tells of clicks. Ours tells only of those on cross-promotion.
  void HandleAdRewardClick();
  void HandleAdInterClick();
  void HandleNativeClick();
  engine::Event<void()> OnNativeClick;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  void HandleAdInterClose();
  void HandleAdRewarded() { OnRewardComplete(); }
  void HandleRewardSkip() { OnRewardSkip(); }
  void HandleRewardClose();
  void HandleRewardReady() { OnRewardReady(); }
  void HandleCrossPromoClick();

  void onRewardCompleteHandler() { rewardComplete = true; }
  void onRewardSkipHandler();
  void onRewardCloseHandler();

  void logAdEvent(std::string_view adtype, std::string_view position, std::string_view eventType,
                  std::string_view gameType = kUsualGameType);
  std::string getAdState(std::string_view adtype) { return instance->SceneState(adtype); }

  static inline bool inited = false;

  // Until the first frame, a broker that has no ads.
  std::unique_ptr<ADInstance> instance = std::make_unique<ADInstance>();
  bool hasBroker_ = false;
  // Of the last full-screen ad.
  std::string currentPosition;
  std::function<void(bool)> rewardCallBack;
  bool rewardComplete = false;
};
