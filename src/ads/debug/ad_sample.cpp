/*
 * A hand-operated test component for the ad manager: its methods request, show and hide ads, and
 * its handlers log the events that come back. One table pairs events with handlers and drives both
 * subscribing and unsubscribing. Apart from the teardown, everything here needs a living manager.
 */
#include "ads/debug/ad_sample.h"

#include "ads/manager/krxt_ad_manager.h"
#include "services/mediation/debug_utils.h"

namespace {

constexpr char kPosition[] = "AdSample";

// Holds pointers to members rather than to objects, so the table can be a constant and is applied
// to whichever manager and component exist at run time.
struct Subscription {
  engine::Event<void()> AdEvents::* event;
  void (AdSample::*handler)();
};

// A new pair added here is both subscribed and removed, with no other change.
constexpr Subscription kSubscriptions[] = {
    {&AdEvents::OnInterClose, &AdSample::HandleAdInterClose},
    {&AdEvents::OnRewardComplete, &AdSample::HandleAdRewarded},
    {&AdEvents::OnRewardSkip, &AdSample::HandleRewardSkip},
    {&AdEvents::OnRewardClose, &AdSample::HandleRewardClose},
};

// Dereferences without a check, so the manager must exist before any caller gets here.
KRXTADManager& Manager() { return *KRXTADManager::Instance; }

}  // namespace

void AdSample::OnFirstFrame() {
  for (const auto& [event, handler] : kSubscriptions) (Manager().*event).Add(this, handler);
}

void AdSample::OnDisable() {
  // The manager may be destroyed before this component, and then there is nothing left to
  // unsubscribe from.
  if (!KRXTADManager::Instance) return;
  for (const auto& [event, handler] : kSubscriptions) (Manager().*event).Remove(this, handler);
}

void AdSample::LoadInter() {
  if (onFinished) onFinished();
  Manager().LoadInter();
}

void AdSample::LoadReward() { Manager().LoadReward(); }
void AdSample::ShowBanner() { Manager().ShowBanner(); }
void AdSample::HideBanner() { Manager().HideBanner(); }

void AdSample::ShowInter() {
  // Asks under the same position that it shows with; when no ad is ready, the request is dropped
  // without a log entry.
  if (Manager().IsInterReady(kPosition)) Manager().ShowInter(kPosition);
}

void AdSample::ShowReward() {
  if (Manager().IsRewardReady(kPosition)) Manager().ShowReward(kPosition);
}

void AdSample::ShowCrossPromo() {
  if (Manager().IsCrossPromoReady(kPosition)) Manager().ShowCrossPromo(container, kPosition);
}

void AdSample::HideCrossPromo() { Manager().HideCrossPromo(); }

void AdSample::HandleAdInterClose() { DebugUtils::DebugLog("AdSample-HandleAdInterClose"); }
void AdSample::HandleAdRewarded() { DebugUtils::DebugLog("AdSample-HandleAdRewarded"); }
void AdSample::HandleRewardSkip() { DebugUtils::DebugLog("AdSample-HandleRewardSkip"); }
void AdSample::HandleRewardClose() { DebugUtils::DebugLog("AdSample-HandleRewardClose"); }
void AdSample::HandleRewardReady() { DebugUtils::DebugLog("AdSample-HandleRewardReady"); }
void AdSample::HandleAdRewardClick() { DebugUtils::DebugLog("AdSample-HandleAdRewardClick"); }
void AdSample::HandleAdInterClick() { DebugUtils::DebugLog("AdSample-HandleAdInterClick"); }
void AdSample::HandleNativeClick() { DebugUtils::DebugLog("AdSample-HandleNativeClick"); }

void AdSample::HandleMediationTestSuiteDismissed() {
  DebugUtils::DebugLog("HandleMediationTestSuiteDismissed event received");
}
