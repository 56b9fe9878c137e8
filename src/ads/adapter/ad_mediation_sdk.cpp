/*
 * Joins the game's adapter to the mediation back end. Initialisation fetches the back end and
 * marks the adapter as ready, and a delayed step then registers it for ad results. Until it is
 * ready, requests answer false; afterwards they are forwarded, and results return through the two
 * finish handlers.
 */
#include "ads/adapter/ad_mediation_sdk.h"

#include "framework/coroutine_controller.h"

using namespace engine;

namespace {

// By then the ad manager of the first scene exists.
constexpr int kFramesUntilRegistration = 5;

}  // namespace

bool ADMediation_SDK::InitSDKManager(Action onComplete) {
  const Ref<ADMediation_SDK> self = this;
  m_adMediation = KeloADsdk::Instance();
  // The back end calls this before Initialize returns, so requests can be forwarded from here on,
  // while results still wait for the registration below.
  m_adMediation->Initialize([self, onComplete](bool) {
    self->isInit = true;
    if (onComplete) onComplete();
  });
  Game::CoroutineController::Instance().DelayFrameDoAction(kFramesUntilRegistration, [self] {
    // Five frames are long enough for the adapter or the back end to be destroyed, so both are
    // checked again.
    if (self && self->IsUp()) self->m_adMediation->RegisterCallBack(*self);
  });
  return true;
}

bool ADMediation_SDK::IsCanPlayVideo(const std::string&) { return IsUp() && m_adMediation->IsCanPlayVideo(""); }

bool ADMediation_SDK::ShowRewardVideo(const std::string& adScene) {
  return IsUp() && m_adMediation->ShowVideo(adScene);
}

bool ADMediation_SDK::IsCanShowInterstitialAD(const std::string&) {
  return IsUp() && m_adMediation->IsCanShowInterstitialAD("");
}

bool ADMediation_SDK::ShowInterstitialAD(const std::string& adScene) {
  return IsUp() && m_adMediation->ShowInterstitialAD(adScene);
}

bool ADMediation_SDK::ShowOrHideBannerAD(bool flag, const std::string&) {
  return IsUp() && m_adMediation->ShowOrHideBanner(flag);
}

void ADMediation_SDK::OnVideoFinished(bool success) { success ? onVideoComplete({}) : onVideoFailed({}); }

// Only a success is passed on; a false result ends here without a callback.
void ADMediation_SDK::OnInterstitialFinished(bool success) {
  if (success) OnInterstitialDidShow();
}
