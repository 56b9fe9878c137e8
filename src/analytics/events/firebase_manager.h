#pragma once

#include <functional>
#include <string_view>

#include "services/analytics/event_params.h"

// The way to the analytics service. Until the service has answered its start-up check, events and user properties
// wait here, and then go out in order. Any thread may send, except the events that LogPolicy samples.
class FirebaseManager {
 public:
  FirebaseManager() = delete;

  // Starts the service; later calls do nothing.
  static void Initialize();
  // The callback learns whether the service is available, at once if that is already known.
  static void Initialize(std::function<void(bool)> callback);

  // Samples the event, then sends it or keeps a copy until the service is ready.
  static void LogEvent(std::string_view eventId, const services::EventParams& attributes = {});
  // Sends the event now, unsampled. One with a parameter that has no value is logged as an error and lost.
  static void LogEventWithParam(std::string_view eventId, const services::EventParams& attributes);

  static void SetUserProperty(std::string_view name, std::string_view property);
  static void DirectSetUserProperty(std::string_view name, std::string_view property);

 private:
  // Lets go of what has waited: callbacks, then properties, then events.
  static void CallInitializedMethods();
};
