/*
 * Finds the interface objects under a screen point and answers questions about fingers through one
 * input module. That module is looked up anew on each call: the one enabled last, or the built-in
 * one while the roster is empty.
 */
#include "engine/ui/pointer/pointer_system.h"

#include <algorithm>

#include "engine/ui/placement.h"
#include "engine/ui/pointer/input_module.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

InputModule ownModule;
Ref<SceneObject> selected;

}  // namespace

bool PointerSystem::IsOverInterface(int finger) {
  const PointerEvent* pointer = Module().FindPointer(finger);
  return pointer && pointer->isOverInterface;
}

std::vector<SceneObject*> PointerSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<SceneObject*> hits;
  for (const auto& [object, placement] : PlaceAll(PlacedFor::Touching)) {
    if (placement.TakesTouchAt(screenPoint)) hits.push_back(object);
  }
  // PlaceAll goes in the order of drawing, so the object drawn last, on top, has to come first
  // here.
  std::ranges::reverse(hits);
  return hits;
}

SceneObject* PointerSystem::Raycast(Vec2 screenPoint) {
  const std::vector<SceneObject*> hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

SceneObject* PointerSystem::Selected() { return selected; }

void PointerSystem::Select(SceneObject* object) { selected = object; }

InputModule& PointerSystem::Module() {
  const std::vector<InputModule*>& modules = Roster<InputModule>::Members();
  return modules.empty() ? ownModule : *modules.back();
}

void PointerSystem::Process() { Module().Process(); }

void PointerSystem::Reset() { ownModule.pointers_.clear(); }

}  // namespace engine
