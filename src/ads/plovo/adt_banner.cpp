/*
 * Shows the mediation service's banner and passes its Java callbacks to events of SDKManager on
 * the main thread.
 */
#include "ads/plovo/adt_banner.h"

#include <utility>

#include "ads/plovo/ad_plovo.h"
#include "ads/sdk_manager.h"
#include "engine/tasks/threads.h"
#include "services/service_settings.h"

namespace {

constexpr char kUnitId[] = "6976";
constexpr int kServiceChooses = -1;

void ReportOnMainThread(engine::Event<void()> SDKManager::* report) {
  engine::MainThread::Post([report] {
    // Looked up when the task runs, not when it is posted; without a manager the event is dropped.
    if (SDKManager* adapter = SDKManager::Instance()) (adapter->*report)();
  });
}

}  // namespace

void AdtBanner::OnInit() {
  AdPlovo& agent = AdPlovo::Agent();
  agent.setBannerListener(*this);
  agent.init(services::Settings().adAppKey, nullptr);
  agent.InitBannerUnitId(kUnitId, kServiceChooses, kServiceChooses, kServiceChooses);
}

void AdtBanner::Show() {
  // exchange returns the old flag: false on the first call, which loads, and true on later ones.
  if (!std::exchange(isLoaded, true)) AdPlovo::Agent().loadBanner();
  AdPlovo::Agent().showBanner(true);
}

void AdtBanner::Hide() { AdPlovo::Agent().showBanner(false); }

void AdtBanner::onBannerAdAvailabilityChanged(bool) { ReportOnMainThread(&SDKManager::OnBanerShowed); }

void AdtBanner::onBannerAdClicked(const std::string&) { ReportOnMainThread(&SDKManager::OnBannerClicked); }
