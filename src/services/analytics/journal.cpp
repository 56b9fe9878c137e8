/*
 * Appends events to a text file, one JSON object per line, and trims the file from the front
 * before it outgrows its limit. The line is built first; then one lock covers the size check, the
 * trimming and the append.
 */
#include "services/analytics/journal.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "services/service_settings.h"

using namespace engine;

namespace services {
namespace {

std::string Line(std::string_view service, std::string_view name, const std::vector<Parameter>& params) {
  using Json = nlohmann::ordered_json;
  Json line{{"service", service}, {"name", name}, {"params", Json::object()}};
  for (const Parameter& param : params) {
    std::visit([&](const auto& value) { line["params"][param.name] = value; }, param.value);
  }
  // Invalid UTF-8 is replaced, where the default handler would throw. Line breaks inside values
  // are escaped, so an entry stays on one line.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Cuts at a line's end, so the line that straddles the middle goes too. With 500,000 bytes the
// search starts at 237,856 and keeps what follows the next line break; without one the file is
// emptied.
void DropOlderHalf(const std::filesystem::path& file) {
  const std::string lines = ReadFile(file).value_or("");
  const std::size_t kept = std::min<std::size_t>(lines.size(), kJournalLimit / 2);
  const std::size_t lineEnd = lines.find('\n', lines.size() - kept);
  WriteFile(file, lineEnd == std::string::npos ? "" : lines.substr(lineEnd + 1));
}

}  // namespace

void AppendToJournal(std::string_view service, std::string_view name, const std::vector<Parameter>& params) {
  if (Settings().dataFolder.empty()) return;
  const std::filesystem::path file = Settings().dataFolder / kJournalFile;
  const std::string line = Line(service, name, params);

  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  // For a file that does not exist yet, `size` is the largest value, so the error is checked
  // first.
  if (!missing && size + line.size() > kJournalLimit) DropOlderHalf(file);
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) Log::Warning("Cannot write {}", file.string());
}

}  // namespace services
