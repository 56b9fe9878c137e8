/*
 * Sends events straight to the analytics and app-events services, and starts both on behalf of the
 * component in the first scene. InitSDKforEvent asks whether analytics is available and starts app
 * events; the answers arrive through callbacks that set one flag each. The ad-click event waits
 * for its flag and is dropped until then, while the level and registration events go out without
 * looking at it.
 */
#include "analytics/sdk_manager_test.h"

#include "analytics/service_start.h"
#include "analytics/statistics_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/app_events.h"

using namespace engine;
using namespace services;

void SDKManagerTest::SendEvent(std::string_view id, std::string_view des, std::string_view stage) const {
  AnalyticsService::LogEvent(id, {{std::string(des), std::string(stage)}});
}

void SDKManagerTest::SendEvent(std::string_view, const EventParams& dic) {
  // The list holds the last event only, with each value turned into text.
  parameters.clear();
  for (const auto& [name, value] : dic) parameters.push_back({name, value.ToString()});
}

void SDKManagerTest::Send_AppsFlyer(std::string_view, const EventParams& dic) { parameters.assign(dic.size(), {}); }

void SDKManagerTest::LogAchieveLevelEvent(std::string_view level) const {
  AppEvents::LogAppEvent("fb_mobile_level_achieved", {{"fb_level", std::string(level)}});
}

void SDKManagerTest::LogCompleteRegistrationEvent(std::string_view registrationMethod) const {
  AppEvents::LogAppEvent("fb_mobile_complete_registration",
                         {{"fb_registration_method", std::string(registrationMethod)}});
}

void SDKManagerTest::SendADClickFBEvent() const {
  if (loadover_fb) AppEvents::LogAppEvent("AdClick", {{"ad_type", "fb_ad_type"}});
}

bool SDKManagerTest::InitSDKforEvent() {
  // The callbacks may run after this component is gone, so they hold a reference that they test
  // before touching a flag.
  const Ref<SDKManagerTest> self = this;
  CheckAnalytics([self](bool isAvailable) {
    if (self) self->loadover_friebase = isAvailable;
  });
  if (AppEvents::IsInitialized()) {
    AppEvents::ActivateApp();
  } else {
    StartAppEvents([self] {
      if (self) self->InitCallback();
    });
  }
  return loadover_friebase;
}

void SDKManagerTest::InitCallback() {
  AppEvents::LogAppEvent("fb_mobile_tutorial_completion",
                         {{"fb_content_id", "sdk"}, {"fb_description", "InitFBSDK"}, {"fb_success", "Success"}});
  loadover_fb = true;
}

void SDKManagerTest::OnHideVendra(bool isGameShown) { StatisticsController::OnHideVendra(isGameShown); }
