/*
 * Looks up the canvas on the window's own object during Init, and gives that object a raycaster
 * only if the canvas exists; otherwise it logs a warning and stops.
 */
#include "framework/ui/base_window_component.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Game::UI::Core {

void BaseWindowComponent::CheckComponent() {
  m_PanelCanvas = Object().Get<Canvas>();
  if (!m_PanelCanvas) {
    return Log::Warning(
        "can not find Canvas on window, window = {0}. you should add Canvas component on window's prefab and enable "
        "overrideSorting!",
        ClassName(typeid(*this)));
  }
  m_PanelRaycaster = Object().GetOrAdd<Raycaster>();
}

}  // namespace Game::UI::Core
