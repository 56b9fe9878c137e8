#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class InputModule;
class SceneObject;

// What the fingers are doing on the interface. Pointer events are sent before the frame's other callbacks.
class PointerSystem {
 public:
  // How many pixels a finger moves before it drags.
  static constexpr float kDragThreshold = 16;

  // Whether that finger is on a graphic that takes touches. It still answers in the frame in which the finger lifts.
  static bool IsOverInterface(int finger);

  // The objects whose graphics would take a touch at a screen point, topmost first.
  static std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);
  // The topmost of them, or null.
  static SceneObject* Raycast(Vec2 screenPoint);

  // The button that was pressed last, until a finger comes down anywhere else; or null.
  static SceneObject* Selected();
  static void Select(SceneObject* object);

  static InputModule& Module();

 private:
  friend class Interface;
  static void Process();
  static void Reset();
};

}  // namespace engine
