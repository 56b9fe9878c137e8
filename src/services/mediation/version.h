#pragma once

#include <string_view>

namespace Ad {

// The mediation core's version, as events report it.
inline constexpr std::string_view kCoreVersion = "1.0.0";

}  // namespace Ad
