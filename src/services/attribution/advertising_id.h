#pragma once

#include <functional>
#include <string>

namespace services {

// The device's advertising identifier: a random one, kept in the data folder.
struct AdvertisingId {
  std::string id;  // Empty while tracking is off.
  bool isTrackingEnabled = false;
  std::string error;
};

// Answers on the main thread, a few frames later. False, and no answer, on a device that has no such identifier.
bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer);

}  // namespace services
