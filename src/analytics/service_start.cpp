/*
 * Wraps the start of app events and the check of analytics, so that callers get a plain callback
 * and failures are logged in one place.
 */
#include "analytics/service_start.h"

#include <utility>

#include "analytics/statistics_controller.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/app_events.h"

using namespace engine;
using namespace services;

void StartAppEvents(Action onStarted) {
  // Serves both a fresh start and a service that already runs. It checks again because
  // initialization can end without success.
  const auto finish = [onStarted = std::move(onStarted)] {
    if (!AppEvents::IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
    AppEvents::ActivateApp();
    onStarted();
  };
  AppEvents::IsInitialized() ? finish() : AppEvents::Initialize(finish, StatisticsController::OnHideVendra);
}

void CheckAnalytics(std::function<void(bool)> onAnswer) {
  AnalyticsService::CheckDependencies([onAnswer = std::move(onAnswer)](DependencyStatus status) {
    const bool isAvailable = status == DependencyStatus::Available;
    if (!isAvailable) Log::Error("Could not resolve all Firebase dependencies: {0}", fmt::underlying(status));
    onAnswer(isAvailable);
  });
}
