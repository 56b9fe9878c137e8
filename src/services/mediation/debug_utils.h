#pragma once

#include <atomic>
#include <string_view>

#include "engine/core/log.h"

// The mediation core's debug log.
class DebugUtils {
 public:
  DebugUtils() = delete;

  // Lines are dropped while this is off.
  static inline std::atomic<bool> isDebug = false;

  static void DebugLog(std::string_view text) {
    if (isDebug) engine::Log::Info("{}", text);
  }
};
