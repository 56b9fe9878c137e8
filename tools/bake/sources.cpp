/*
 * Finds and reads the source files of a bake, and turns an unreadable or malformed one into a
 * BakeError that names it.
 */
#include "bake/sources.h"

#include <algorithm>

#include "bake/bake_error.h"
#include "engine/core/files.h"

namespace bake {

namespace fs = std::filesystem;

std::vector<fs::path> SourcesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting is what makes results that depend on
  // file order repeatable.
  std::ranges::sort(files);
  return files;
}

std::string ReadSource(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) throw BakeError(file, "cannot be read");
  return std::move(*bytes);
}

nlohmann::json ReadJsonSource(const fs::path& file) {
  try {
    nlohmann::json json = nlohmann::json::parse(ReadSource(file));
    // An array or a bare number is valid JSON too, but has no named members for a caller to read.
    if (!json.is_object()) throw BakeError(file, "is not a JSON object");
    return json;
  } catch (const nlohmann::json::exception& fault) {
    throw BakeError(file, fault.what());
  }
}

}  // namespace bake
