#pragma once

#include "engine/ui/image.h"

// The look of an on/off switch with a sliding handle. Whoever owns the setting drives it.
class Toogle_com : public engine::Component {
 public:
  // How far the handle stands to either side of its parent's pivot.
  static constexpr float kHandleTravel = 45;

  engine::Ref<engine::Image> hand;
  // Shown while the switch is on.
  engine::Ref<engine::SceneObject> choice;

  void ChangeChoice(bool bl, float time);
};
