#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

// Every file below the folder, sorted, less the hidden ones. A missing folder has none.
std::vector<std::filesystem::path> SourcesIn(const std::filesystem::path& folder);

// The file's bytes; a BakeError when it cannot be read.
std::string ReadSource(const std::filesystem::path& file);

// The JSON object that the file holds; a BakeError when it holds anything else.
nlohmann::json ReadJsonSource(const std::filesystem::path& file);

}  // namespace bake
