#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Ad {

// The place for promoting other games. There are none, so it is never ready.
class CrossPromoView {
 public:
  CrossPromoView() = delete;

  static void Init() {}
  static void Load() {}
  static bool IsReady() { return isReady; }
  static void ShowCrossPromo(engine::SceneObject* /*container*/) {}
  static void Hide() { isReady = false; }

  static inline engine::Event<void()> OnClick;

 private:
  static inline bool isReady = false;
};

}  // namespace Ad
