#pragma once

// Where the analytics services put what they receive: a file with one JSON object per line, each with "service",
// "name" and "params". Nothing leaves the machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// An event's parameter as the services take it.
struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  bool operator==(const Parameter&) const = default;
};

inline constexpr std::string_view kJournalFile = "analytics.jsonl";

// A journal that would grow past this size first loses its older half.
inline constexpr std::uintmax_t kJournalLimit = 512 * 1024;

// Adds a line to the journal in the data folder. Without a folder, or when the file cannot be written, the line is
// lost. Any thread may call this.
void AppendToJournal(std::string_view service, std::string_view name, const std::vector<Parameter>& params);

}  // namespace services
