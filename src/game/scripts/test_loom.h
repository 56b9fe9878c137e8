#pragma once

#include "engine/scene/component.h"

// A tool for trying out threads: a greeting goes from the worker thread, through another, to the main thread's log.
class testLoom : public engine::Component {
 public:
  void OnFirstFrame() override;
};
