#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>

namespace bake {

// Calls `work` with every index below `count`, spread over the processor's cores, and waits for all.
// Of the failures it passes on that of the lowest index, so that a bake always reports the same one.
void InParallel(size_t count, const std::function<void(size_t index)>& work);

// The same for source files. Whatever `work` throws becomes a BakeError that names the file.
void ForEachSource(std::span<const std::filesystem::path> files,
                   const std::function<void(const std::filesystem::path& file)>& work);

}  // namespace bake
