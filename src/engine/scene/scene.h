#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Node;

// Ends the name of an object that was made from a template or copied.
inline constexpr std::string_view kCopySuffix = "(Clone)";

// The one tree of objects that is being played, and the caller of their components.
class Scene {
 public:
  // Destroys every object that is not kept across scenes, and puts the node's children at the top in their place.
  // All of them exist, and are set up, before the first OnCreate runs.
  static void Load(const Node& scene);

  // The objects at the top, as a range of SceneObject&.
  static auto Roots() { return Stage().Children(); }

  // The first active object of that name, at any depth, or null.
  static SceneObject* Find(std::string_view name);

  // These search the active objects, parents first. They visit the whole scene: keep the result.
  template <class T>
  static T* FindComponent() {
    return Stage().GetBelow<T>();
  }
  template <class T>
  static std::vector<T*> FindComponents() {
    return Stage().GetAllBelow<T>();
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;
  friend class SceneObject;
  friend class Template;

  // The unseen parents of the scene's top objects, and of objects that are being put together and get no callbacks yet.
  static SceneObject& Stage();
  static SceneObject& Backstage();

  static void Enrol(Component& component);
  static void CallFirstFrames();
  static void CallFrames(void (Component::*callback)());
  static void TellPause(bool paused);
  static void TellQuit();

  // What is doomed is destroyed at the end of the frame. What is buried is destroyed already, and keeps its memory
  // until then because one of its functions may still be running.
  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  static void Bury(SceneObject& object);
  static void Bury(std::unique_ptr<Component> component);
  static void DestroyDoomed();
  static void Reset();

  struct State;
  static State& state();
};

}  // namespace engine
