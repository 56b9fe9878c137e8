#pragma once

#include <string>

#include "engine/scene/component.h"

// Shows the frame rate in the top right corner, and lifts the limit on it.
class FPS : public engine::Component {
 public:
  // Real seconds between two readings.
  float timeInterval = 0.5f;

  std::string Reading() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void CountFrame();

  float m_FpsTimer = 0;
  int m_FramesCount = 0;
  float m_Fps = 0;
};
