#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer/handlers.h"

namespace engine {

// Answers a tap on any graphic on or below its object. A disabled button lets the tap go on to a handler above it;
// one that is not interactable swallows it. A copy of a button has no listeners.
class Button : public Element, public PointerDownHandler, public ClickHandler {
 public:
  // A click raises both, the lasting listeners first. Whoever rewires a button clears `onClick` only.
  Event<void()> onClick;
  Event<void()> onClickLasting;

  bool isInteractable = true;
  // How small the object is drawn while it is held. Its own scale is not touched.
  float pressedScale = 0.94f;

  void OnPointerDown(PointerEvent& event) override;
  void OnClick(PointerEvent& event) override;

  void Describe(ElementTraits& traits) const override;
  void OnDisable() override;

 private:
  Task HoldWhileClickable(int finger);
  // From 0 at rest to 1 when fully pressed.
  float Depth() const;
  void SetHeld(bool held);

  bool isHeld_ = false;
  float depthAtChange_ = 0;
  double changeTime_ = 0;
};

}  // namespace engine
