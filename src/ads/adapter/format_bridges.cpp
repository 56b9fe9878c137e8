/*
 * Translates between the mediation callbacks and the ad manager. The manager is looked up on every
 * call, so requests work as soon as it exists. Callbacks are different: registering without a
 * manager subscribes nothing, so the manager has to come first.
 */
#include "ads/adapter/format_bridges.h"

#include <utility>

#include "ads/manager/krxt_ad_manager.h"

using namespace engine;

namespace {

constexpr char kInterstitialPosition[] = "game";

KRXTADManager* Manager() { return KRXTADManager::Instance; }

}  // namespace

bool KeloVideo::IsReady(const std::string& placeID) { return Manager() && Manager()->IsRewardReady(placeID); }

bool KeloVideo::ShowVideo(const std::string& placeID) {
  if (!Manager()) return false;
  Manager()->ShowReward(placeID);
  return true;
}

void KeloVideo::RegisterCallBack(ISDKMediatonCallBack& callback) {
  if (!Manager()) return;
  const Ref<KeloVideo> self = this;
  // Reward then close gives one true, as the close finds the flag set and merely clears it. A
  // close alone finds it clear and gives one false.
  Manager()->OnRewardClose.Add(&callback.Owner(), [self, &callback] {
    if (!std::exchange(self->iscomplete, false)) callback.OnVideoFinished(false);
  });
  Manager()->OnRewardComplete.Add(&callback.Owner(), [self, &callback] {
    // Set before the callback runs, since that may already request the next video.
    self->iscomplete = true;
    callback.OnVideoFinished(true);
  });
}

bool KeloInsert::IsReady() { return Manager() && Manager()->IsInterReady(kInterstitialPosition); }

bool KeloInsert::ShowInterstitial() {
  if (!Manager()) return false;
  Manager()->ShowInter(kInterstitialPosition);
  return true;
}

void KeloInsert::RegisterCallBack(ISDKMediatonCallBack& callback) {
  if (!Manager()) return;
  Manager()->OnInterClose.Add(&callback.Owner(), [&callback] { callback.OnInterstitialFinished(true); });
}

void KeloBanner::Show() {
  if (Manager()) Manager()->ShowBanner();
}

void KeloBanner::Hide() {
  if (Manager()) Manager()->HideBanner();
}
