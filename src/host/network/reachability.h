#pragma once

namespace host {

// Whether the machine has a working network interface besides loopback. Asking opens no connection.
bool IsNetworkReachable();

}  // namespace host
