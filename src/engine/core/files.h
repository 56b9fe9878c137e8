#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a regular file, or nothing when it cannot be read whole.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file, or leaves things as they were and returns false: a reader never sees half of it.
// The folder must exist.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
