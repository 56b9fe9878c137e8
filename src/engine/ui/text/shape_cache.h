#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/text/text_engine.h"

namespace engine {

// Remembers the paragraphs that were shaped lately. It forgets the others, so a ticking clock does not make it grow.
class ShapeCache {
 public:
  using Lines = std::shared_ptr<const std::vector<ShapedLine>>;

  static ShapeCache& Shared();

  // Never null. Without a text engine on the platform there are no lines.
  Lines Shape(const Paragraph& paragraph);

 private:
  // What is asked for goes into `young_`. When that is full it becomes `old_`, and what was still there is dropped.
  std::map<Paragraph, Lines> young_;
  std::map<Paragraph, Lines> old_;
};

}  // namespace engine
