#pragma once

#include "engine/scene/component.h"

namespace engine {

class Canvas;
class Graphic;

// What the components of one object say about how it, and all below it, is drawn and touched.
struct ElementTraits {
  const Canvas* canvas = nullptr;
  const Graphic* graphic = nullptr;
  bool hasRaycaster = false;
  bool clips = false;
  float opacity = 1;
  // About the centre of the rectangle, for the eye only: touches and the object's own scale know nothing of it.
  float drawnScale = 1;
};

// The base of the components that shape the interface. The interface is read anew whenever it is drawn or touched,
// so their public fields may be changed at any time, and a disabled element or an inactive object has no say.
class Element : public Component {
 public:
  virtual void Describe(ElementTraits& traits) const = 0;
};

}  // namespace engine
