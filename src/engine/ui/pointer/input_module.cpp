/*
 * Keeps one PointerEvent per finger and turns each frame's touches into handler calls. A touch
 * first updates the position and what is under it, with exits and enters, and then goes on to a
 * press, a drag step or a release. The press chooses the objects that the later steps speak to, so
 * its fields carry over from frame to frame. The wheel uses a short-lived event of its own.
 */
#include "engine/ui/pointer/input_module.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/pointer_system.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

// `from` and the objects above it, as far as they are not also above `other`.
std::vector<Ref<SceneObject>> PathApart(SceneObject* from, const SceneObject* other) {
  std::vector<Ref<SceneObject>> path;
  for (; from && !(other && other->IsWithin(*from)); from = from->Parent()) path.emplace_back(from);
  return path;
}

void MoveOnto(PointerEvent& pointer, SceneObject* hit) {
  SceneObject* previous = std::exchange(pointer.hit, hit);
  pointer.isOverInterface = hit != nullptr;
  // Both paths are gathered before any handler runs, so handlers that rearrange the tree do not
  // change who is told. Moving from one button to another in the same window leaves the first and
  // enters the second; the window hears nothing.
  const auto left = PathApart(previous, hit);
  const auto entered = PathApart(hit, previous);
  for (SceneObject* object : left) Deliver(object, &PointerExitHandler::OnPointerExit, pointer);
  for (SceneObject* object : entered) Deliver(object, &PointerEnterHandler::OnPointerEnter, pointer);
}

SceneObject* FindPressTarget(SceneObject* hit) {
  // An object that takes the press goes before one that takes clicks, even if the latter is
  // nearer.
  SceneObject* target = FindHandler<PointerDownHandler>(hit);
  return target ? target : FindHandler<ClickHandler>(hit);
}

void Press(PointerEvent& pointer) {
  pointer.pressPosition = pointer.position;
  pointer.pressHit = pointer.hit;
  pointer.pressed = FindPressTarget(pointer.hit);
  // Looked up apart from the pressed object, so a button inside a draggable list can take the
  // press while the list waits for a drag.
  pointer.dragTarget = FindHandler<DragHandler>(pointer.hit);
  pointer.canClick = true;
  // Before the handlers, so that one which selects its own object in OnPointerDown is not undone.
  PointerSystem::Select(nullptr);
  Deliver(pointer.pressed, &PointerDownHandler::OnPointerDown, pointer);
  Deliver(pointer.dragTarget, &DragHandler::OnDragPossible, pointer);
}

void Release(PointerEvent& pointer) {
  // Settled before OnPointerUp, whose handlers may change the tree or the event.
  const bool isClick = pointer.canClick && pointer.pressed && FindPressTarget(pointer.hit) == pointer.pressed;
  Deliver(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
  // Searched again from the hit, as the pressed object may have been chosen for its down handler
  // while the click handler sits on another.
  if (isClick) Deliver(FindHandler<ClickHandler>(pointer.hit), &ClickHandler::OnClick, pointer);
  if (pointer.isDragging) Deliver(pointer.dragTarget, &EndDragHandler::OnEndDrag, pointer);
  // A lifted finger is over nothing any more, so the whole path up to the top is left. The hit
  // itself stays set.
  for (SceneObject* object : PathApart(pointer.hit, nullptr)) {
    Deliver(object, &PointerExitHandler::OnPointerExit, pointer);
  }
}

}  // namespace

const PointerEvent* InputModule::FindPointer(int finger) const {
  const auto found = pointers_.find(finger);
  return found == pointers_.end() ? nullptr : &found->second;
}

void InputModule::OnEnable() { Roster<InputModule>::Join(*this); }

void InputModule::OnDisable() { Roster<InputModule>::Leave(*this); }

void InputModule::Process() {
  const std::span<const Touch> touches = Input::InterfaceTouches();
  // Forgets fingers that are missing from this frame's touches. One that lifts is still among
  // them, so it goes in the next frame.
  std::erase_if(pointers_, [&](const auto& entry) {
    return std::ranges::find(touches, entry.first, &Touch::finger) == touches.end();
  });
  for (const Touch& touch : touches) ProcessTouch(touch);
  if (Input::Wheel() != 0) ProcessWheel();
}

void InputModule::ProcessTouch(const Touch& touch) {
  PointerEvent& pointer = pointers_[touch.finger];
  // A finger number can come back, and the new press must not inherit the old one's drag or
  // targets.
  if (touch.phase == TouchPhase::Began) pointer = {};
  pointer.finger = touch.finger;
  pointer.position = touch.position;
  pointer.delta = touch.delta;
  // Must come before Press and Release, which both start from the hit.
  MoveOnto(pointer, PointerSystem::Raycast(touch.position));

  if (touch.phase == TouchPhase::Began) return Press(pointer);
  if (touch.phase == TouchPhase::Cancelled) {
    // A cancelled touch can no longer click, and it skips the drag step.
    pointer.canClick = false;
  } else {
    ProcessDrag(pointer);
  }
  if (touch.IsOver()) Release(pointer);
}

void InputModule::ProcessDrag(PointerEvent& pointer) {
  if (!pointer.IsMoving() || !pointer.dragTarget) return;
  if (!pointer.isDragging) {
    // Measured from the press and not per frame, so slow movements add up until they pass the
    // threshold.
    const float distance = glm::distance(pointer.pressPosition, pointer.position);
    if (pointer.usesDragThreshold && distance < PointerSystem::kDragThreshold) return;
    pointer.isDragging = true;
    Deliver(pointer.dragTarget, &BeginDragHandler::OnBeginDrag, pointer);
  }
  // The drag takes over from another object: that one gets its OnPointerUp now, and clearing it
  // keeps Release from sending a second one or a click.
  if (pointer.pressed != pointer.dragTarget) {
    Deliver(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
    pointer.canClick = false;
    pointer.pressed = pointer.pressHit = nullptr;
  }
  Deliver(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}

void InputModule::ProcessWheel() {
  const Vec2 position = Input::PointerPosition();
  // Not stored among the fingers, so a turn of the wheel leaves presses and drags alone.
  PointerEvent turn{.position = position, .wheel = Input::Wheel(), .hit = PointerSystem::Raycast(position)};
  Deliver(FindHandler<ScrollHandler>(turn.hit), &ScrollHandler::OnScroll, turn);
}

}  // namespace engine
