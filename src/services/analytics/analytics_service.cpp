/*
 * Passes events and user properties to the journal as they come in, and answers the dependency
 * check later with whether a data folder is set.
 */
#include "services/analytics/analytics_service.h"

#include "services/answer_later.h"
#include "services/service_settings.h"

namespace services {

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
  AnswerLater([onAnswer = std::move(onAnswer)] {
    // Read when the answer runs, so a folder set after the request still counts.
    onAnswer(Settings().dataFolder.empty() ? DependencyStatus::NoDataFolder : DependencyStatus::Available);
  });
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  AppendToJournal("analytics", name, parameters);
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
  LogEvent("user_property", {{std::string(name), std::string(value)}});
}

}  // namespace services
