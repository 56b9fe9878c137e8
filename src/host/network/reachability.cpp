/*
 * Walks the system's list of interface addresses and says yes at the first IPv4 or IPv6 one whose
 * interface is running and not loopback. A list that cannot be had counts as no.
 */
#include "host/network/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace host {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
  // An entry may have no address at all.
  const bool hasAddress =
      entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool IsNetworkReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (LeadsOutside(*entry)) return true;
  }
  return false;
}

}  // namespace host
