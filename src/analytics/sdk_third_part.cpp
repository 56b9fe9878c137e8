/*
 * Starts both services and passes each event on to those that have answered. Init gives each
 * service a callback that raises its flag, and SendEvent reads the flags at the moment of the
 * call, so nothing is kept for a service that starts later.
 */
#include "analytics/sdk_third_part.h"

#include <vector>

#include "analytics/service_start.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/app_events.h"

using namespace engine;
using namespace services;

void SDK_ThirdPart::Init() {
  StartAppEvents([] {
    isFBInited = true;
    Log::Info("FB初始化成功");
  });
  CheckAnalytics([](bool isAvailable) {
    // Leaves the flag down, so SendEvent goes on skipping this service.
    if (!isAvailable) return;
    isFirebaseInited = true;
    AnalyticsService::LogEvent("SDK", {{"IniFirebaseSDK", "Success"}});
    Log::Info("<color=#9400D3>初始化成功</color>");
  });
}

void SDK_ThirdPart::SendEvent(std::string_view eventName, const std::map<std::string, std::string>& texts) {
  std::vector<Parameter> parameters;
  for (const auto& [name, text] : texts) parameters.push_back({name, text});
  if (isFirebaseInited) AnalyticsService::LogEvent(eventName, parameters);
  if (isFBInited) AppEvents::LogAppEvent(eventName, parameters);
}
