#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

// Collects the log's lines for as long as it lives.
struct CapturedLog {
  CapturedLog() {
    engine::Log::Redirect([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~CapturedLog() { engine::Log::Redirect({}); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> lines;
};
