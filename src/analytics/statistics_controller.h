#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/reports/network_utils.h"
#include "engine/scene/component.h"
#include "engine/tasks/clock.h"
#include "services/analytics/event_params.h"

// The entry point of analytics, in the first scene. Its creation starts the services and attribution, counts the
// start and sends the first-open report. Any later one does nothing.
class StatisticsController : public engine::Component {
 public:
  static inline engine::Ref<StatisticsController> Instance;

  // The application's id at the tracking service: five characters or more.
  std::string appIdAndroid;

  // The sink of the game's events: they are sampled, and wait until the service is ready.
  static void LogEventWithParam(std::string_view eventId, const services::EventParams& attributes = {});
  static void LogEvent(std::string_view eventId, const services::EventParams& attributes = {});
  // Straight to the service.
  static void FireBaseLogEvenWithTryCatch(std::string_view eventId);
  static void LogAdNetstate(std::string_view state, double delay);

  // Stops the game's time while a service covers the game.
  static void OnHideVendra(bool isGameShown);

  // Counts this start, and sends the events of the first starts and days.
  static void UACLog();

  // Each tells the tracking service of the installation, unless a report has been accepted before.
  void logFirstOpen();
  void logFirstOpenATT(const std::string& idfa);

  // Records the campaign that brought the player. The first answer with "campaign", "source" and "medium" wins.
  static void Attribution(const NetworkUtils::Query& querys);
  // The sources of such answers: the tracker, and the links that led to the game.
  static void InitKochava();
  static void OnDeepLinkCallback(const std::string& targetUrl) { ParseFBDeepLink(targetUrl); }
  static void OnDeferredAppLinkCallback(const std::string& targetUrl) { ParseFBDeepLink(targetUrl); }
  static void ParseFBDeepLink(std::string_view url);

  // Time stamps count seconds, or with `mill` milliseconds, from the start of 1970 in UTC.
  static std::int64_t UTCCurrent();
  static double GetUTCCurrentTimeStamp(bool mill);
  static engine::LocalTime UnixTimeStampToDateTime(double seconds);

 private:
  void OnCreate() override;
  bool IsFirstOpenDue();

  std::string appId;
};
