#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

enum class LogLevel { Debug, Info, Warnning, Error };

// Receives a Logger's lines. This one drops them.
class LogTarget {
 public:
  virtual ~LogTarget() = default;
  virtual void WriteLog(LogLevel, std::string_view) {}

  // What a line of that level starts with.
  static std::string_view LevelToString(LogLevel level);
};

class DebuggerTarget : public LogTarget {};

// Hands each line to its targets, in the order they were added.
class Logger {
 public:
  void AddTarget(std::shared_ptr<LogTarget> target) { _targets.push_back(std::move(target)); }
  void ClearTargets() { _targets.clear(); }
  void WriteLine(LogLevel level, std::string_view text) const;

  template <class... Args>
  void DebugLine(fmt::format_string<Args...> format, Args&&... args) const {
    WriteLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void InfoLine(fmt::format_string<Args...> format, Args&&... args) const {
    WriteLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void WarningLine(fmt::format_string<Args...> format, Args&&... args) const {
    WriteLine(LogLevel::Warnning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  void ErrorLine(fmt::format_string<Args...> format, Args&&... args) const {
    WriteLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  std::vector<std::shared_ptr<LogTarget>> _targets;
};

}  // namespace quillet
