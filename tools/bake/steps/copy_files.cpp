/*
 * Copies each file byte for byte under its path relative to the folder, so subfolders are kept.
 */
#include "bake/sources.h"
#include "bake/steps/steps.h"

namespace bake {

void CopyFiles(const std::filesystem::path& content, Output& output) {
  const std::filesystem::path folder = content / "files";
  for (const auto& file : SourcesIn(folder)) output.Put(file.lexically_relative(folder), ReadSource(file));
}

}  // namespace bake
