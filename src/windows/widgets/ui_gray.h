#pragma once

#include "engine/ui/graphic.h"

namespace Hueplay::UI {

// Draws a graphic in shades of grey for as long as it is enabled.
class UIGray : public engine::Component {
 public:
  // When left empty, the graphic on the same object.
  engine::Ref<engine::Graphic> m_Graphic;

  bool useGray() const { return m_UseGray; }
  void SetUseGray(bool value);

  void OnCreate() override;
  void OnEnable() override { Apply(m_UseGray); }
  void OnDisable() override { Apply(false); }

 private:
  void Apply(bool grey);

  static inline std::shared_ptr<engine::Material> m_SharedGrayMat;
  bool m_UseGray = true;
};

}  // namespace Hueplay::UI
