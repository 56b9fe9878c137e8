#pragma once

#include <filesystem>

namespace bake {

// Makes the game's resources in `out` from the sources in `content`. When it throws, `out` is as it was.
void Bake(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace bake
