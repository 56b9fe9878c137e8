#pragma once

#include "engine/ui/button.h"

// A popup that hides itself when either of its buttons is tapped.
class Popu_Noad : public engine::Component {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> ok;

  void Close();

  void OnFirstFrame() override;
};
