/*
 * Passes device requests to the current Platform's hooks, with a fallback for each hook left
 * empty: unreachable, no action, or the path unchanged.
 */
#include "engine/device/device.h"

namespace engine {

bool Device::IsNetworkReachable() {
  const auto& isReachable = Platform::Current().isNetworkReachable;
  return isReachable && isReachable();
}

void Device::OpenAddress(const std::string& address) {
  if (const auto& open = Platform::Current().openAddress) open(address);
}

std::filesystem::path Device::HostPath(const std::filesystem::path& devicePath) {
  const auto& map = Platform::Current().mapPath;
  return map ? map(devicePath) : devicePath;
}

}  // namespace engine
