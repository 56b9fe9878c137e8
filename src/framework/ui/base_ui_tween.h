#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/base_window_component.h"

namespace Game::UI::Core {

// The part of a window that moves things and delays actions. No action runs after the window has been destroyed.
class BaseUITween : public BaseWindowComponent {
 public:
  // These end, without `onComplete`, when the window is hidden. A curve of two keys or more eases them.
  // Without a target `onComplete` runs at once.
  void MoveTo(engine::SceneObject* target, engine::Vec3 from, engine::Vec3 to, float duration,
              engine::Action onComplete = {}, engine::Curve curve = {});
  void ScaleTo(engine::SceneObject* target, engine::Vec3 from, engine::Vec3 to, float duration,
               engine::Action onComplete = {}, engine::Curve curve = {});

  // With `dependentSelf`, hiding the window cancels the action.
  void DelayDoAction(float delay, engine::Action action) { DelayDoAction(delay, false, std::move(action)); }
  void DelayDoAction(float delay, bool dependentSelf, engine::Action action) {
    DelayDoAction(delay, dependentSelf, false, std::move(action));
  }
  void DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, engine::Action action);
  void DelayDoActionNextFrame(engine::Action action);
};

}  // namespace Game::UI::Core
