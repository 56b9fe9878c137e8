/*
 * Looks for shaped lines in two maps before asking the text engine. A paragraph found in the older
 * map is also put into the younger, so whatever is used between two turnovers survives the next.
 */
#include "engine/ui/text/shape_cache.h"

#include <utility>

#include "engine/device/platform.h"

namespace engine {
namespace {

constexpr size_t kGenerationSize = 512;

ShapeCache::Lines ShapeAnew(const Paragraph& paragraph) {
  TextEngine* engine = Platform::Current().text;
  const bool hasLines = engine && !paragraph.text.empty();
  return std::make_shared<std::vector<ShapedLine>>(hasLines ? engine->Shape(paragraph) : std::vector<ShapedLine>());
}

}  // namespace

ShapeCache& ShapeCache::Shared() {
  static ShapeCache cache;
  return cache;
}

ShapeCache::Lines ShapeCache::Shape(const Paragraph& paragraph) {
  if (const auto found = young_.find(paragraph); found != young_.end()) return found->second;

  const auto found = old_.find(paragraph);
  // Holds its own share of the lines, because the next statement may drop the map they were found
  // in.
  Lines lines = found != old_.end() ? found->second : ShapeAnew(paragraph);
  if (young_.size() >= kGenerationSize) old_ = std::exchange(young_, {});
  young_.emplace(paragraph, lines);
  return lines;
}

}  // namespace engine
