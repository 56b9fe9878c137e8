#pragma once

// A component gets pointer events by deriving from these. An event goes to the nearest object, from the touched graphic
// upwards, that has a live handler for it, and there to every such handler.

#include "engine/core/failure.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Enter and exit do not stop at the nearest handler: every object above the touched graphic is entered.
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the finger is by then.
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A press and a release on the same object, with no drag of another in between.
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnClick(PointerEvent& event) = 0;
};

// Makes its object a drag target. The beginning and the end of a drag go to that object only.
struct DragHandler {
  virtual ~DragHandler() = default;
  // A finger has come down that may go on to drag.
  virtual void OnDragPossible(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
};

struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

// Gives the event to every live handler on the object, if there is an object:
//
//   Deliver(object, &DragHandler::OnDrag, event);
template <class Handler>
void Deliver(SceneObject* object, void (Handler::*callback)(PointerEvent&), PointerEvent& event) {
  if (!object) return;
  for (Component* component : object->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsLive()) Guard("a pointer event", [&] { (handler->*callback)(event); });
  }
}

// The nearest object, from this one upwards, that has a live handler of that kind; or null.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->GetAll<Component>()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component)) return object;
    }
  }
  return nullptr;
}

}  // namespace engine
