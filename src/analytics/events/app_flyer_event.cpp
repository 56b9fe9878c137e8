/*
 * Keeps the count in the shared pairs, then sends them if Current gives a manager.
 */
#include "analytics/events/app_flyer_event.h"

#include "analytics/sdk_manager_test.h"

void AppFlyerEvent::Town_Deploy(std::string_view count) {
  pairs = {{"count", count}};
  if (const auto sender = SDKManagerTest::Current()) sender->Send_AppsFlyer("Town_Deploy", pairs);
}
