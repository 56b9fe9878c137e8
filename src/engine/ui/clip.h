#pragma once

#include "engine/ui/element.h"

namespace engine {

// Cuts everything below its object to the object's rectangle, for the eye and for touches.
class Clip : public Element {
 public:
  void Describe(ElementTraits& traits) const override { traits.clips = true; }
};

}  // namespace engine
