/*
 * Renders each SVG to a PNG at the same relative path below "Art", subfolders included, with only
 * the extension changed.
 */
#include "bake/art/svg.h"
#include "bake/parallel.h"
#include "bake/sources.h"
#include "bake/steps/steps.h"

namespace bake {

void DrawArt(const std::filesystem::path& content, Output& output) {
  const std::filesystem::path folder = content / "art";
  ForEachSource(SourcesIn(folder), [&](const std::filesystem::path& file) {
    output.Put("Art" / file.lexically_relative(folder).replace_extension(".png"), engine::EncodePng(RenderSvg(file)));
  });
}

}  // namespace bake
