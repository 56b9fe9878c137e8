#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The developer's log, on stderr. Any thread may write to it.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  // One line that the player needs to see: it goes to stderr also while the log is off.
  template <class... Args>
  static void Report(fmt::format_string<Args...> format, Args&&... args) {
    WriteReport(fmt::format(format, std::forward<Args>(args)...));
  }

  // The log starts on.
  static void SetEnabled(bool enabled);

  // Keeps the log on whatever SetEnabled says.
  static void KeepEnabled();

  // Sends log lines and reports to `sink` in place of stderr; an empty sink undoes that.
  static void Redirect(std::function<void(LogLevel, std::string_view)> sink);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
  static void WriteReport(std::string_view line);
};

}  // namespace engine
