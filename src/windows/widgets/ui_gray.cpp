/*
 * Switches a graphic between a shared grey material and none. The setting is kept apart from what
 * is drawn, so a change made while the component is disabled shows once OnEnable applies it.
 */
#include "windows/widgets/ui_gray.h"

#include <utility>

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/material.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Hueplay::UI {

void UIGray::SetUseGray(bool value) {
  if (std::exchange(m_UseGray, value) != value) Apply(value && IsLive());
}

void UIGray::OnCreate() {
  // Static, so the first instance creates it for all the others.
  if (!m_SharedGrayMat) m_SharedGrayMat = Material::Of(shaders::kInterfaceGrey);
  if (!m_Graphic) m_Graphic = Object().Get<Graphic>();
}

void UIGray::Apply(bool grey) {
  if (m_Graphic) m_Graphic->material = grey ? m_SharedGrayMat : nullptr;
}

}  // namespace Hueplay::UI
