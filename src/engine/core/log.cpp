/*
 * Formats log lines and sends them to stderr or to a redirected sink. Write checks the two
 * switches before it formats, while WriteReport skips them; both end in Emit, whose mutex keeps
 * lines from different threads apart.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> switchedOn = true;
std::atomic<bool> keptOn = false;
std::mutex sinkMutex;
std::function<void(LogLevel, std::string_view)> redirection;

void Emit(LogLevel level, std::string_view prefix, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  // The sink runs with the mutex held, so it must not log or call Redirect itself.
  if (redirection) return redirection(level, line);
  const std::string text = fmt::format("{}: {}\n", prefix, line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) { switchedOn = enabled; }

void Log::KeepEnabled() { keptOn = true; }

void Log::Redirect(std::function<void(LogLevel, std::string_view)> sink) {
  const std::scoped_lock lock(sinkMutex);
  redirection = std::move(sink);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Indexed by LogLevel, so the order must match the enum.
  static constexpr std::string_view kPrefixes[] = {"info", "warning", "error"};
  if (switchedOn || keptOn) Emit(level, kPrefixes[static_cast<int>(level)], fmt::vformat(format, args));
}

void Log::WriteReport(std::string_view line) { Emit(LogLevel::Error, "orvella", line); }

}  // namespace engine
