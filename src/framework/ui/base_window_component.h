#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Game::UI::Core {

// The part of a window that knows the canvas on its top object.
class BaseWindowComponent : public engine::Component {
 public:
  // Both are null for a window whose template has no canvas.
  engine::Canvas* panelCanvas() const { return m_PanelCanvas; }
  engine::Raycaster* panelRaycaster() const { return m_PanelRaycaster; }

 protected:
  BaseWindowComponent& operator=(const BaseWindowComponent&) = delete;

  // Finds the canvas, and makes it take touches.
  void CheckComponent();

 private:
  engine::Ref<engine::Canvas> m_PanelCanvas;
  engine::Ref<engine::Raycaster> m_PanelRaycaster;
};

}  // namespace Game::UI::Core
