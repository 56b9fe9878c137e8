/*
 * Connects the ad manager to the mediation core. InitAd first gives the core its hooks, its
 * platform and the screen's measures, and then deploys the configuration; after that, questions
 * and shows go to ADTrader by scene name. Results return by two paths: a callback handed over with
 * a show, and CollectAdData, which picks loaded rewarded videos and failed banners out of the
 * core's reports. What concerns the game leaves through the inherited Handle methods, which raise
 * the events that the manager subscribes to.
 */
#include "ads/manager/trevant_broker.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <utility>

#include "ads/manager/cross_promo_view.h"
#include "ads/networks/ad_platform_imp.h"
#include "analytics/reports/network_utils.h"
#include "analytics/statistics_controller.h"
#include "data/language/iso_language_code.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/resources/assets.h"
#include "engine/tasks/threads.h"
#include "framework/coroutine_controller.h"
#include "services/mediation/debug_utils.h"

using namespace engine;
using namespace Ad;

namespace {

constexpr char kBannerScene[] = "banner";
constexpr char kNativeScene[] = "native";

// The caller goes on as if the request had returned normally. Exceptions not derived from
// std::exception still pass through.
void LoggingFailure(const Action& request) {
  try {
    request();
  } catch (const std::exception& error) {
    DebugUtils::DebugLog(error.what());
  }
}

// Only the unit is lowered, so the word must be given in lower case: "reward" matches a unit
// called Main_Reward.
bool IsAbout(const AdReport& report, std::string_view event, std::string_view wordInUnit) {
  return report.strEvent == event && ToLower(report.unit).find(wordInUnit) != std::string::npos;
}

}  // namespace

// The Ref is tested at each call, so a late answer from the core does nothing once the broker is
// gone. The return type is deduced, so this definition has to stand above its uses.
template <class Method>
auto TrevantBroker::Callback(Method method) {
  return [self = Ref(this), method](auto&&... arguments) {
    if (self) std::invoke(method, *self, arguments...);
  };
}

bool TrevantBroker::InitAd(SceneObject& root) {
  StartCore(root);
  const auto config = Assets::Load<Blob>(kConfigPath);
  if (!config) {
    Log::Warning("There is no ad configuration: there will be no ads");
    return false;
  }
  ADTrader::inst.Deploy(config->Bytes());
  CrossPromoView::Init();
  CrossPromoView::OnClick.Add(this, &TrevantBroker::HandleCrossPromoClick);
  return true;
}

void TrevantBroker::StartCore(SceneObject& root) {
  DebugUtils::isDebug = true;
  ADUtil::logHandle = StatisticsController::LogEventWithParam;
  ADUtil::networkState = NetworkUtils::GetNetstate;
  ADUtil::platform = std::make_unique<ADPlatformImp>();
  ADUtil::Init({.root = root,
                .screenWidth = Device::Screen().x,
                .screenHeight = Device::Screen().y,
                .screenDpi = Device::Profile().dotsPerInch,
                .runOnMainThread = MainThread::Post,
                .mainCamera = FetchMainCamera,
                .collector = Callback(&TrevantBroker::CollectAdData),
                .countryCode = GetCountryCode(),
                .standardDpi = GetStandDpi(),
                .createsBannersHidden = false});
  ADUtil::calleeVideoStateChange = OnVideoStateChange;
  ADUtil::calleeDelayAction = [](float seconds, Action action) {
    Game::CoroutineController::Instance().DelayDoAction(seconds, std::move(action));
  };
}

std::string TrevantBroker::GetCountryCode() { return ISOLanguageCode::GetCountryCode(); }

Camera* TrevantBroker::FetchMainCamera() { return Camera::Main(); }

// The given name is ignored, because native ads have one fixed scene here.
bool TrevantBroker::IsNativeReady(std::string_view) { return IsSceneReady(kNativeScene); }

// The answer is stored as well as returned. False lets the next load report raise OnRewardReady;
// true keeps it quiet, since the asker already knows of the video.
bool TrevantBroker::IsRewardReady(std::string_view scense) { return isRewardReady = IsSceneReady(scense); }

bool TrevantBroker::IsCrossPromoReady() { return CrossPromoView::IsReady(); }

void TrevantBroker::ShowReward(std::string_view scense) {
  LoggingFailure([&] { ADTrader::inst.Show(scense, Callback(&TrevantBroker::OnVideoReward)); });
}

// The outcome has to come before the close. For true, the manager first notes the completion, and
// the close then answers its callback with true; in the other order the callback would get false.
void TrevantBroker::OnVideoReward(bool isReward) {
  isReward ? HandleAdRewarded() : HandleRewardSkip();
  HandleRewardClose();
}

void TrevantBroker::ShowInter(std::string_view scense) {
  ADTrader::inst.Show(scense, Callback(&TrevantBroker::HandleInterClose));
}

void TrevantBroker::ShowBanner() {
  LoggingFailure([] { ADTrader::inst.ShowBanner(kBannerScene); });
}

void TrevantBroker::HideBanner() { ADTrader::inst.HideBanner(kBannerScene); }

void TrevantBroker::ShowCrossPromo(SceneObject* contrianer) { CrossPromoView::ShowCrossPromo(contrianer); }

void TrevantBroker::HideCrossPromo() { CrossPromoView::Hide(); }

void TrevantBroker::CollectAdData(const AdReport& report) {
  const std::string text = fmt::format("{}:{}:{} reason: {} scene: {} group:{}", report.strEvent, report.source,
                                       report.unit, report.reason, report.scene, report.group);
  if (!isRewardReady && IsAbout(report, kLoadedEvent, "reward")) {
    DebugUtils::DebugLog("AdSample-CollectAdData-reward ready:" + text);
    // Set before the event is raised, so that another load report arriving while listeners run
    // does not raise it again.
    isRewardReady = true;
    HandleRewardReady();
  } else if (IsAbout(report, kErrorEvent, "banner")) {
    ShowBanner();  // The core lets the unit that failed rest first.
  }
  DebugUtils::DebugLog("AdSample-CollectAdData:" + text);
}

void TrevantBroker::InitNativeAd(SceneObject* nativeTemplate) {
  // Kept even if nothing is shown below. Once a wrapper is held, a further call does no more than
  // replace the template.
  NativeTemplate = nativeTemplate;
  if (_nativeWrapper || !IsSceneReady(kNativeScene)) return;
  ADTrader::inst.ShowNative(kNativeScene, Callback(&TrevantBroker::OnShowNative));
}

void TrevantBroker::OnShowNative(std::shared_ptr<INativeWrapper> unit) {
  // An empty answer leaves _nativeWrapper as it was, so a later ShowNative can try again.
  if (!unit) return;
  _nativeWrapper = std::move(unit);
  if (_nativeWrapper->UseCustomUI()) ShowFBNative();
}

void TrevantBroker::ShowFBNative() const {
  if (!NativeTemplate) Log::Info("create ad panel fail");
}

void TrevantBroker::HideNative() {
  if (_nativeWrapper) _nativeWrapper->Dispose();
}
