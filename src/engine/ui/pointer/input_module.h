#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Turns touches and the wheel into pointer events. The engine has one of its own; a live one in the scene takes its
// place.
class InputModule : public Component {
 public:
  // Null for a finger that is not on the screen. A finger is still known in the frame in which it lifts.
  const PointerEvent* FindPointer(int finger) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The step of every frame after a press. Once the finger has moved far enough this begins the drag, and
  // releases a pressed object other than the one that is dragged.
  virtual void ProcessDrag(PointerEvent& pointer);

 private:
  friend class PointerSystem;

  void Process();
  void ProcessTouch(const Touch& touch);
  void ProcessWheel();

  std::map<int, PointerEvent> pointers_;
};

}  // namespace engine
