/*
 * Stands between the game and the broker. Questions and shows pass through here to the broker,
 * mostly leaving an analytics record on the way; outcomes come back as broker events, which the
 * handlers here raise again as the manager's own. The manager also listens to its own reward
 * events and works out from them the bool that the callback of ShowReward gets. Closing a
 * full-screen ad requests the next one. Until OnFirstFrame has run, all calls end at a placeholder
 * broker.
 */
#include "ads/manager/krxt_ad_manager.h"

#include <utility>

#include "ads/answer_once.h"
#include "ads/manager/trevant_broker.h"
#include "analytics/reports/network_utils.h"
#include "analytics/statistics_controller.h"
#include "engine/device/java.h"
#include "engine/tasks/clock.h"
#include "services/mediation/ad_util.h"

using namespace engine;

namespace {

constexpr std::string_view kAsked = "is_ready", kShown = "show", kClicked = "click";
constexpr std::string_view kUnreportedPosition = "mute";

}  // namespace

void KRXTADManager::OnCreate() {
  if (!Instance) Instance = this;
  Object().KeepAcrossScenes();
}

void KRXTADManager::OnEnable() {
  OnRewardClose.Add(this, &KRXTADManager::onRewardCloseHandler);
  OnRewardComplete.Add(this, &KRXTADManager::onRewardCompleteHandler);
  OnRewardSkip.Add(this, &KRXTADManager::onRewardSkipHandler);
}

void KRXTADManager::OnDisable() {
  OnRewardClose.Remove(this, &KRXTADManager::onRewardCloseHandler);
  OnRewardComplete.Remove(this, &KRXTADManager::onRewardCompleteHandler);
  OnRewardSkip.Remove(this, &KRXTADManager::onRewardSkipHandler);
}

void KRXTADManager::OnFirstFrame() {
  // The flag is static, so at most one manager in the process starts a broker. A later one returns
  // here and keeps its placeholder.
  if (std::exchange(inited, true)) return;
  instance = std::make_unique<TrevantBroker>();
  hasBroker_ = true;
  // Without a configuration nothing is subscribed or loaded, but hasBroker_ is already true, so
  // questions still reach analytics.
  if (!instance->InitAd(Object())) return;

  // Subscribed before the first loads below, so that an event raised during loading is not lost.
  instance->OnInterClose.Add(this, &KRXTADManager::HandleAdInterClose);
  instance->OnRewardComplete.Add(this, &KRXTADManager::HandleAdRewarded);
  instance->OnRewardSkip.Add(this, &KRXTADManager::HandleRewardSkip);
  instance->OnRewardClose.Add(this, &KRXTADManager::HandleRewardClose);
  instance->OnRewardReady.Add(this, &KRXTADManager::HandleRewardReady);
  instance->OnCrossPromoClick.Add(this, &KRXTADManager::HandleCrossPromoClick);
  LoadInter();
  LoadReward();
  NetworkUtils::ReportNetState();
}

void KRXTADManager::OnFrame() { Ad::ADUtil::OnUpdate(Clock::RealNow()); }

bool KRXTADManager::IsRewardReady(std::string_view position, std::string_view gameType) {
  if (position != kUnreportedPosition) logAdEvent(REWARD_DEFAULT, position, kAsked, gameType);
  return instance->IsRewardReady(REWARD_DEFAULT);
}

bool KRXTADManager::IsInterReady(std::string_view position, std::string_view gameType) {
  logAdEvent(INTER_DEFAULT, position, kAsked, gameType);
  return instance->IsInterReady(INTER_DEFAULT);
}

bool KRXTADManager::IsNativeAdReady(std::string_view position, std::string_view gameType) {
  logAdEvent(NATIVE_DEFAULT, position, kAsked, gameType);
  return false;
}

bool KRXTADManager::IsCrossPromoReady(std::string_view position, std::string_view gameType) {
  logAdEvent(CROSS_PROMO, position, kAsked, gameType);
  return instance->IsCrossPromoReady();
}

void KRXTADManager::ShowReward(std::string_view position, std::string_view gameType) {
  // Asks the broker directly, so that a show is not also recorded as an is_ready question.
  if (!instance->IsRewardReady(REWARD_DEFAULT)) return;
  currentPosition = position;
  // Recorded before the show, while the video can still be described as ready.
  logAdEvent(REWARD_DEFAULT, position, kShown, gameType);
  instance->ShowReward(REWARD_DEFAULT);
}

void KRXTADManager::ShowReward(std::string_view position, std::function<void(bool)> callback,
                               std::string_view gameType) {
  // Both are set before the show, so that its outcome meets a cleared flag and this callback, not
  // those of an earlier video.
  rewardComplete = false;
  rewardCallBack = std::move(callback);
  ShowReward(position, gameType);
}

void KRXTADManager::ShowInter(std::string_view position, std::string_view gameType) {
  if (!instance->IsInterReady(INTER_DEFAULT)) return;
  currentPosition = position;
  logAdEvent(INTER_DEFAULT, position, kShown, gameType);
  instance->ShowInter(INTER_DEFAULT);
}

void KRXTADManager::ShowNative(std::string_view position, SceneObject* nativeTemplate) {
  if (instance->IsNativeReady(NATIVE_DEFAULT)) logAdEvent(NATIVE_DEFAULT, position, kShown);
  instance->ShowNative(nativeTemplate);
}

void KRXTADManager::ShowCrossPromo(SceneObject* contrianer, std::string_view position, std::string_view gameType) {
  logAdEvent(CROSS_PROMO, position, kShown, gameType);
  instance->ShowCrossPromo(contrianer);
}

void KRXTADManager::LoadInter() {
  Java::SetDebugOutput(false);
  instance->LoadInter(INTER_DEFAULT);
}

void KRXTADManager::LoadReward() {
  Java::SetDebugOutput(false);
  instance->LoadReward(REWARD_DEFAULT);
}

void KRXTADManager::HandleAdInterClose() {
  // The next ad is requested before the game hears of the close, so listeners run with that
  // request already made.
  instance->LoadInter(INTER_DEFAULT);
  OnInterClose();
}

void KRXTADManager::HandleRewardClose() {
  instance->LoadReward(REWARD_DEFAULT);
  OnRewardClose();
}

void KRXTADManager::HandleCrossPromoClick() {
  logAdEvent(CROSS_PROMO, "crosspromo", kClicked);
  OnCrossPromoClick();
}

void KRXTADManager::HandleAdRewardClick() {
  OnRewardClick();
  logAdEvent(REWARD_DEFAULT, currentPosition, kClicked);
}

void KRXTADManager::HandleAdInterClick() {
  logAdEvent(INTER_DEFAULT, currentPosition, kClicked);
  OnInterClick();
}

void KRXTADManager::HandleNativeClick() {
  logAdEvent(NATIVE_DEFAULT, "native", kClicked);
  OnNativeClick();
}

// A skip answers at once. The broker raises the close right after it, so onRewardCloseHandler runs
// too and finds the flag false.
void KRXTADManager::onRewardSkipHandler() {
  rewardComplete = false;
  AnswerOnce(rewardCallBack, false);
}

// A finished video has set the flag, so its close answers true. The exchange clears it, so that
// one finished video cannot count for the next.
void KRXTADManager::onRewardCloseHandler() { AnswerOnce(rewardCallBack, std::exchange(rewardComplete, false)); }

// ShowInter("shop") while an ad is ready records position shop, the state of main_inter as reason,
// game_type default, event_type show, ad_type inter and ready true.
void KRXTADManager::logAdEvent(std::string_view adtype, std::string_view position, std::string_view eventType,
                               std::string_view gameType) {
  if (!hasBroker_) return;
  services::EventParams params{{"netstate", NetworkUtils::GetNetstate()},
                               {"position", position},
                               {"reason", getAdState(adtype)},
                               {"game_type", gameType},
                               {"event_type", eventType}};
  const auto describe = [&](std::string_view format, bool isReady) {
    params.Add("ad_type", format);
    params.Add("ready", isReady);
  };
  if (adtype == INTER_DEFAULT) describe("inter", instance->IsInterReady(adtype));
  // The broker remembers this answer, so making a record can affect whether its next OnRewardReady
  // is raised.
  if (adtype == REWARD_DEFAULT) describe("reward", instance->IsRewardReady(adtype));
  if (adtype == NATIVE_DEFAULT) describe("native", instance->IsNativeReady(adtype));
  if (adtype == CROSS_PROMO) describe("cross_promo", instance->IsCrossPromoReady());
  StatisticsController::LogEventWithParam("krxt_ad_event", params);
}
