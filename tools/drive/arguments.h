#pragma once

#include <optional>
#include <string_view>

#include "drive/driver.h"
#include "engine/core/text.h"

namespace drive {

// Takes a command line apart from the left. What is missing, malformed or left over throws a DriveError.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(engine::Trim(line)) {}

  bool IsEmpty() const { return rest_.empty(); }

  std::string_view Word();
  // The rest of the line, spaces included.
  std::string_view Rest();

  template <class T>
  T Number(T lowest, T highest) {
    const std::string_view word = Word();
    const std::optional<T> number = engine::ParseNumber<T>(word);
    if (!(number >= lowest && number <= highest)) {
      throw DriveError("{} is not a {} from {} to {}", word, std::is_integral_v<T> ? "whole number" : "number", lowest,
                       highest);
    }
    return *number;
  }

  // Call it before acting, so that a bad line does nothing.
  void End() const;

 private:
  std::string_view Take(size_t length);

  std::string_view rest_;
};

}  // namespace drive
