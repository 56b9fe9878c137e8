#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/ui/element.h"

namespace engine {

class Material;
class Painter;

// Something that is drawn in its object's rectangle. An object shows one graphic. A disabled one is neither drawn nor
// touched; the object's children still are.
class Graphic : public Element {
 public:
  Color color = kWhite;
  // Null for the usual look.
  std::shared_ptr<Material> material;
  // Whether the rectangle stops touches, however transparent it is. They go to the nearest handler on or above it.
  bool takesTouches = true;

  // The size that shows the content as it is meant to be seen.
  virtual Vec2 PreferredSize() const = 0;

  virtual void Paint(Painter& painter, const Rect& area) const = 0;

  void Describe(ElementTraits& traits) const override { traits.graphic = this; }
  void OnCreate() override;
};

}  // namespace engine
