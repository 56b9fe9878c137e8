/*
 * Turns a press into a drag once the pointer has travelled far enough, and looks up what a touch
 * is over. When the drag's target is another object than the pressed one, the click is given up
 * but `pressed` is left as it was.
 */
#include "game/scripts/my_input_module.h"

#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/pointer_system.h"

using namespace engine;

SceneObject* MyInputModule::GetCurrenObj(int i) const {
  if (i < 0 || i >= Input::TouchCount()) return nullptr;
  const PointerEvent* pointer = FindPointer(Input::Touches()[i].finger);
  return pointer ? pointer->hit.Get() : nullptr;
}

bool MyInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold) {
  const Vec2 travel = currentPos - pressPos;
  // Squares are compared to save a root: with a threshold of 10, a travel of (6, 8) gives 100 >=
  // 100 and starts the drag.
  return !useDragThreshold || glm::dot(travel, travel) >= threshold * threshold;
}

void MyInputModule::ProcessDrag(PointerEvent& pointer) {
  if (!pointer.IsMoving() || !pointer.dragTarget) return;
  if (!pointer.isDragging && ShouldStartDrag(pointer.pressPosition, pointer.position, PointerSystem::kDragThreshold,
                                             pointer.usesDragThreshold)) {
    Deliver(pointer.dragTarget, &BeginDragHandler::OnBeginDrag, pointer);
    pointer.isDragging = true;
  }
  // A drag that began just above goes on from here, so its first call delivers both OnBeginDrag
  // and OnDrag.
  if (!pointer.isDragging) return;
  if (pointer.pressed != pointer.dragTarget) {
    pointer.canClick = false;
    pointer.pressHit = nullptr;
  }
  Deliver(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}
