#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Makes the game's resources in `out` from the sources in `content`. When it throws, `out` is as it was.
void Bake(const std::filesystem::path& content, const std::filesystem::path& out);

// Draws the named models, or all when there is no name, into a PNG file.
void DrawSheet(const std::filesystem::path& content, const std::vector<std::string>& names,
               const std::filesystem::path& sheet);

}  // namespace bake
