/*
 * Brings analytics up when the first scene creates its component, and gives the game static
 * methods for sending events. Most events pass through FirebaseManager;
 * FireBaseLogEvenWithTryCatch goes to the service directly. OnHideVendra is also handed to the
 * app-events service, which uses it to stop and resume game time.
 */
#include "analytics/statistics_controller.h"

#include "analytics/events/firebase_manager.h"
#include "analytics/service_start.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/app_events.h"
#include "services/mediation/debug_utils.h"
#include "services/mediation/version.h"

using namespace engine;
using namespace services;

void StatisticsController::OnCreate() {
  // A second component leaves Instance alone and returns before the start is counted or a report
  // is sent again.
  if (Instance) return;
  Instance = this;
  Object().KeepAcrossScenes();

  StartAppEvents([] {
    DebugUtils::DebugLog("FB to InitCallback the Facebook SDK");
    AppEvents::LogAppEvent("start");
    AppEvents::GetAppLink(OnDeepLinkCallback);
    AppEvents::GetDeferredAppLink(OnDeferredAppLinkCallback);
  });
  FirebaseManager::Initialize();
  InitKochava();
  UACLog();
  // Needs `appIdAndroid`, which must therefore be set before the component is created.
  logFirstOpen();
}

void StatisticsController::OnHideVendra(bool isGameShown) { Clock::SetScale(isGameShown ? 1 : 0); }

void StatisticsController::LogEventWithParam(std::string_view eventId, const EventParams& attributes) {
  FirebaseManager::LogEvent(eventId, attributes);
}

void StatisticsController::LogEvent(std::string_view eventId, const EventParams& attributes) {
  LogEventWithParam(eventId, attributes);
}

void StatisticsController::FireBaseLogEvenWithTryCatch(std::string_view eventId) {
  // An exception from the service ends as a warning in the log, so the caller's own work goes on.
  try {
    AnalyticsService::LogEvent(eventId);
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
  }
}

void StatisticsController::LogAdNetstate(std::string_view state, double delay) {
  FirebaseManager::LogEvent("ad_netstate", {{"value", delay}, {"ad_state", state}, {"version", Ad::kCoreVersion}});
}
