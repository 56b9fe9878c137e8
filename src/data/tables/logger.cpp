#include "data/tables/logger.h"

namespace quillet {

std::string_view LogTarget::LevelToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "quillet [Debug] ";
    case LogLevel::Info:
      return "quillet [Info] ";
    case LogLevel::Warnning:
      return "quillet [Warn] ";
    case LogLevel::Error:
      return "quillet [Error] ";
  }
  return "quillet [Unknown] ";
}

void Logger::WriteLine(LogLevel level, std::string_view text) const {
  for (const auto& target : _targets) target->WriteLog(level, text);
}

}  // namespace quillet
