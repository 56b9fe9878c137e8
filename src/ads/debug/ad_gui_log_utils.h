#pragma once

#include <string>

#include "engine/scene/component.h"

// Put into a scene, it lists the states of the interstitial and rewarded units in the screen's top right corner.
class ADGUILogUtils : public engine::Component {
 public:
  // In screen pixels. A small screen gets a smaller overlay.
  int logWidth = 400;
  int logHeight = 600;

  static std::string Render();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};
