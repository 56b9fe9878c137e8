#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"

namespace engine {

class SceneObject;
struct ComponentClass;

// One piece of behaviour or appearance on a scene object, which makes and owns it (SceneObject::Add).
//
// A component class has a default constructor and does its set-up in OnCreate. Copying an object assigns each
// component to a fresh one, and Refs into the copied tree then lead into the copy. A class that cannot be assigned
// is copied with its defaults; one that holds a container of move-only values must delete its assignment to say so.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }

  // A disabled component gets no first-frame, per-frame or late callbacks. Its tasks go on.
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);

  // True between OnEnable and OnDisable: enabled, on an object that is active in the scene.
  bool IsLive() const { return isLive_; }

  // Takes the component off its object at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  // Runs the task's first step inside this call. The task ends early when the object is deactivated or destroyed.
  TaskHandle StartTask(Task task) { return StartTask({}, std::move(task)); }
  TaskHandle StartTask(std::string name, Task task);

  // Stops every task that this component started under that name; a task may stop itself, at its next wait.
  void StopTask(std::string_view name);
  void StopAllTasks();

  // Calls the action after that much game time, unless it is cancelled or the object is deactivated before.
  void CallLater(std::string name, float seconds, Action action);
  void CancelCall(std::string_view name);
  void CancelAllCalls();

  // The callbacks, in the order of a component's life. Only the engine and overriding classes call them.

  // Once, when the object is first active in the scene. The whole template or scene around it exists by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame callback; parents before children.
  virtual void OnFirstFrame() {}
  // A class that overrides neither of these two costs nothing per frame.
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  // The object itself was moved, turned, scaled or given another parent. A parent's moves are not told.
  virtual void OnPlacementChanged() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  // Only after OnCreate. Refs to the component and its object still work.
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  Component(const Component&) = delete;
  // Takes the other's switch, and nothing of its place in the scene.
  Component& operator=(const Component& other);

 private:
  friend class Scene;
  friend class SceneObject;
  friend class TreeCopy;

  // Gives the callbacks that bring the component into line with its switch and its object.
  void Refresh();
  void SayFarewell();
  void Call(void (Component::*callback)());

  SceneObject* object_ = nullptr;
  const ComponentClass* class_ = nullptr;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isLive_ = false;
  bool hadFirstFrame_ = false;
  bool isEnrolled_ = false;
  bool isDying_ = false;
};

// What the engine knows about a component class.
struct ComponentClass {
  std::unique_ptr<Component> (*make)();
  void (*assign)(Component& to, const Component& from);
  bool hasFirstFrame;
  bool hasFrames;

  template <std::derived_from<Component> T>
  static const ComponentClass& Of() {
    // A member pointer has the type of the class that declares the member, which gives an override away.
    using Inherited = void (Component::*)();
    static constexpr ComponentClass kClass{
        .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .assign =
            [](Component& to, const Component& from) {
              if constexpr (std::is_copy_assignable_v<T>) static_cast<T&>(to) = static_cast<const T&>(from);
            },
        .hasFirstFrame = !requires { requires std::same_as<decltype(&T::OnFirstFrame), Inherited>; },
        .hasFrames = !requires {
          requires std::same_as<decltype(&T::OnFrame), Inherited>;
          requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
        }};
    return kClass;
  }
};

}  // namespace engine
