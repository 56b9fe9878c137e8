#pragma once

namespace services {

// A whole mediation service behind static methods, which calls back through listener proxies.
inline constexpr char kMediationClass[] = "com.plovo.mediationsdk.api.vendra.Plovo";

// Puts our stand-in for it behind the Java bridge. It serves one house ad of each format, and no native ads.
void RegisterMediationClass();

}  // namespace services
