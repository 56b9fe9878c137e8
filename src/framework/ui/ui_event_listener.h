#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace Game::UI {

// Hands the pointer events of its object to plain functions. It takes every kind of event, wanted or not, so none of
// them reaches a handler further up.
class UIEventListener : public engine::Component,
                        public engine::ClickHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::BeginDragHandler,
                        public engine::EndDragHandler,
                        public engine::DragHandler {
 public:
  using Handler = std::function<void(engine::SceneObject&, engine::PointerEvent&)>;
  // Gets true at the beginning and false at the end.
  using StateHandler = std::function<void(engine::SceneObject&, bool, engine::PointerEvent&)>;

  // The object's listener, added when it has none; null for no object.
  static UIEventListener* Get(engine::SceneObject* go) { return go ? &go->GetOrAdd<UIEventListener>() : nullptr; }

  Handler onClick;
  StateHandler onPress;
  StateHandler onHover;
  Handler onBeginDrag;
  Handler onEndDrag;
  Handler onDrag;

 private:
  void OnClick(engine::PointerEvent& event) override { Call(onClick, event); }
  void OnPointerDown(engine::PointerEvent& event) override { Call(onPress, true, event); }
  void OnPointerUp(engine::PointerEvent& event) override { Call(onPress, false, event); }
  void OnPointerEnter(engine::PointerEvent& event) override { Call(onHover, true, event); }
  void OnPointerExit(engine::PointerEvent& event) override { Call(onHover, false, event); }
  void OnBeginDrag(engine::PointerEvent& event) override { Call(onBeginDrag, event); }
  void OnEndDrag(engine::PointerEvent& event) override { Call(onEndDrag, event); }
  void OnDrag(engine::PointerEvent& event) override { Call(onDrag, event); }

  // By value, so that a handler may replace itself.
  void Call(auto handler, auto&&... args) {
    if (handler) handler(Object(), args...);
  }
};

}  // namespace Game::UI
