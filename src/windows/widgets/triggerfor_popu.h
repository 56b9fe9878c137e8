#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The "don't ask again" tick of a popup that offers a video. It is on each time the popup opens.
class TriggerforPopu : public engine::Component {
 public:
  static constexpr int kModelUnlockPopup = 0;

  // The tick, on an object of its own, and the button that flips it.
  engine::Ref<engine::Image> gou;
  engine::Ref<engine::Button> btn_trigger;
  // Which popup the tick governs: kModelUnlockPopup, or with any other value those of the props.
  int ima = -1;

  void Clicktotrigger();
  bool GetTriggerState() const;

  // Writes the player's choice into the currency record. The window calls it when the popup is answered.
  void Init();

  void OnEnable() override;
  void OnFirstFrame() override;
};
