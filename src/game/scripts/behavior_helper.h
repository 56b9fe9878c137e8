#pragma once

#include <functional>
#include <mutex>

#include "engine/scene/scene_object.h"

// Tells others when its object is disabled. Any thread may add and remove handlers.
class BehaviorHelper : public engine::Component {
 public:
  using Handler = std::function<void(engine::SceneObject& sender)>;

  engine::HandlerId AddOnDisableHandler(Handler handler);
  void RemoveOnDisableHandler(engine::HandlerId id);

  void OnDisable() override;

 private:
  // Recursive, since a handler may add or remove one.
  std::recursive_mutex mutex_;
  engine::Event<void(engine::SceneObject&)> OnDisableHandler;
};
