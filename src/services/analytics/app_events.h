#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "services/analytics/journal.h"

namespace services {

// Takes app events, which it writes to the journal as the service "app_events", and knows the links that led to the
// game. Every answer comes on the main thread, a few frames later.
class AppEvents {
 public:
  using LinkHandler = std::function<void(const std::string& targetUrl)>;

  AppEvents() = delete;

  // `onDone` runs whether or not the service has started: ask IsInitialized. `onVisibility` would tell of a dialog
  // that covers the game, but this service shows none.
  static void Initialize(engine::Action onDone, std::function<void(bool isGameShown)> onVisibility);
  static bool IsInitialized() { return isInitialized_; }

  // Marks the start of a visit, as the event "activate_app".
  static void ActivateApp();
  static void LogAppEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

  // The address is empty when there is no such link.
  static void GetAppLink(LinkHandler onAnswer);
  static void GetDeferredAppLink(LinkHandler onAnswer);

 private:
  static inline bool isInitialized_ = false;
};

}  // namespace services
