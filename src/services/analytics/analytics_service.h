#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "services/analytics/journal.h"

namespace services {

enum class DependencyStatus { Available, NoDataFolder };

// Takes events and user properties, and writes them to the journal as the service "analytics".
class AnalyticsService {
 public:
  AnalyticsService() = delete;

  // Answers on the main thread, a few frames later. Events are taken before the answer too.
  static void CheckDependencies(std::function<void(DependencyStatus)> onAnswer);

  static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

  // In the journal this is the event "user_property", with the property as its parameter.
  static void SetUserProperty(std::string_view name, std::string_view value);
};

}  // namespace services
