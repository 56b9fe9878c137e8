#pragma once

#include "engine/ui/element.h"

namespace engine {

// Fades its object and everything below it. What is faded out still takes touches.
class Opacity : public Element {
 public:
  float alpha = 1;

  void Describe(ElementTraits& traits) const override { traits.opacity *= alpha; }
};

}  // namespace engine
