/*
 * Runs the two jobs of the tool: making all resources, and drawing chosen models on one sheet.
 */
#include "bake/bake.h"

#include <algorithm>

#include "bake/bake_error.h"
#include "bake/models/pictures.h"
#include "bake/output.h"
#include "bake/parallel.h"
#include "bake/sources.h"
#include "bake/steps/steps.h"
#include "engine/core/files.h"

namespace bake {

void Bake(const std::filesystem::path& content, const std::filesystem::path& out) {
  if (!std::filesystem::is_directory(content)) throw BakeError(content, "no such folder");
  Output output;
  // The steps share one Output and run side by side, so none may rely on another's result. The
  // target folder is not passed to them; only Publish receives it.
  InParallel(std::size(kSteps), [&](size_t step) { kSteps[step](content, output); });
  output.Publish(out);
}

void DrawSheet(const std::filesystem::path& content, const std::vector<std::string>& names,
               const std::filesystem::path& sheet) {
  std::vector<std::filesystem::path> files = SourcesIn(content / "models");
  // Names are compared without folder or extension, and an empty list keeps every file.
  std::erase_if(files,
                [&](const auto& file) { return !names.empty() && !std::ranges::count(names, file.stem().string()); });
  if (files.empty()) throw BakeError(content / "models", "holds no such model");
  if (!engine::WriteFile(sheet, EncodePng(ContactSheet(LoadModels(files)))))
    throw BakeError(sheet, "cannot be written");
}

}  // namespace bake
