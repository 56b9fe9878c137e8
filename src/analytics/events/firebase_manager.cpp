/*
 * Works in two states under one lock. Before the service's answer, events and properties are
 * copied into lists; afterwards they go straight to AnalyticsService. The answer stores the
 * status, sets `initialized` and then empties the lists, all without letting go of the lock, so no
 * other thread can slip an event in between.
 */
#include "analytics/events/firebase_manager.h"

#include <concepts>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/events/log_policy.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_service.h"

using namespace engine;
using namespace services;

namespace {

// Owns its text, because the view given to LogEvent may be gone by the time the event is sent.
struct FireBaseEvent {
  std::string eventId;
  EventParams attributes;
};

// Here eventId holds the name of a user property.
struct AttrEvent {
  std::string eventId;
  std::string value;
};

// Guards everything below. It is re-entrant because a readiness callback may send.
std::recursive_mutex mutex;
std::vector<std::function<void(bool)>> initializedMethods;
std::vector<FireBaseEvent> eventCache;
std::vector<AttrEvent> attrCache;
// Means something only once `initialized` is true; until then it is just a starting value.
DependencyStatus dependencyStatus = DependencyStatus::Available;
bool hasinitialized = false;  // The service has been asked,
bool initialized = false;     // and has answered.

bool IsAvailable() { return dependencyStatus == DependencyStatus::Available; }

// Signed integers are widened to 64 bits and floating-point numbers to double. Whatever else a
// value holds goes as text, and a bool would too, since it is not a signed integral type.
Parameter ToParameter(const std::string& name, const EventValue& value) {
  return std::visit(
      [&]<class T>(const T& held) -> Parameter {
        if constexpr (std::signed_integral<T>) {
          return {name, std::int64_t{held}};
        } else if constexpr (std::floating_point<T>) {
          return {name, double{held}};
        } else {
          return {name, value.ToString()};
        }
      },
      value.Get());
}

}  // namespace

void FirebaseManager::Initialize() {
  const std::scoped_lock lock(mutex);
  // The flag is set before the service is asked, so a second call cannot start a second check.
  if (std::exchange(hasinitialized, true)) return;
  AnalyticsService::CheckDependencies([](DependencyStatus status) {
    const std::scoped_lock answerLock(mutex);
    dependencyStatus = status;
    // Set before the callbacks run, so an event sent from one of them goes out directly, ahead of
    // those that waited.
    initialized = true;
    CallInitializedMethods();
  });
}

void FirebaseManager::Initialize(std::function<void(bool)> callback) {
  const std::scoped_lock lock(mutex);
  if (initialized) return callback(IsAvailable());
  // The lock is held until the callback is in the list, so an answer on another thread has to wait
  // and then finds it there.
  Initialize();
  initializedMethods.push_back(std::move(callback));
}

void FirebaseManager::CallInitializedMethods() {
  // Each list is moved out before its loop and left empty, so nothing is delivered twice.
  for (const auto& callback : std::exchange(initializedMethods, {})) callback(IsAvailable());
  // Properties precede the events, so that the waiting events are logged with them already set.
  for (const AttrEvent& property : std::exchange(attrCache, {}))
    DirectSetUserProperty(property.eventId, property.value);
  for (const FireBaseEvent& event : std::exchange(eventCache, {})) LogEventWithParam(event.eventId, event.attributes);
}

void FirebaseManager::LogEvent(std::string_view eventId, const EventParams& attributes) {
  const std::scoped_lock lock(mutex);
  // Sampling comes before the cache. A dropped event takes no room, and a cached one is not drawn
  // for again, because the lists are sent through LogEventWithParam.
  if (!LogPolicy::Instance().ShouldLog(eventId)) return;
  if (initialized) return LogEventWithParam(eventId, attributes);
  eventCache.push_back({std::string(eventId), attributes});
}

void FirebaseManager::LogEventWithParam(std::string_view eventId, const EventParams& attributes) {
  std::vector<Parameter> parameters;
  for (const auto& [name, value] : attributes) {
    if (value == EventValue()) {
      return Log::Error("FirebaseManager.LogEventWithParam() : {} of event {} has no value", name, eventId);
    }
    parameters.push_back(ToParameter(name, value));
  }
  AnalyticsService::LogEvent(eventId, parameters);
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string_view property) {
  const std::scoped_lock lock(mutex);
  if (initialized) return DirectSetUserProperty(name, property);
  attrCache.push_back({std::string(name), std::string(property)});
}

void FirebaseManager::DirectSetUserProperty(std::string_view name, std::string_view property) {
  AnalyticsService::SetUserProperty(name, property);
}
