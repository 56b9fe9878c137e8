#pragma once

#include "engine/ui/pointer/input_module.h"

// An input module under which a pressed object stays pressed while the list around it is dragged, and is released
// only when the finger lifts. The drag still rules out a click.
class MyInputModule : public engine::InputModule {
 public:
  // The module that was created last.
  static inline engine::Ref<MyInputModule> instance;

  // The interface object under the touch of that index, or null.
  engine::SceneObject* GetCurrenObj(int i) const;

  static bool ShouldStartDrag(engine::Vec2 pressPos, engine::Vec2 currentPos, float threshold, bool useDragThreshold);

  void OnCreate() override { instance = this; }

 protected:
  void ProcessDrag(engine::PointerEvent& pointer) override;
};
