/*
 * Walks the system's list of interface addresses and stops at the first that qualifies.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace quillory {

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    const bool isUp = (entry->ifa_flags & IFF_UP) != 0;
    const bool isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // An interface without an address can be listed with a null ifa_addr, so the pointer is tested
    // before its family is read.
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    found = isUp && !isLoopback && hasAddress;
  }
  // The loop moves its own pointer, so `interfaces` still holds the head that must be freed.
  freeifaddrs(interfaces);
  return found;
}

}  // namespace quillory
