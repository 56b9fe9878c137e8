#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Game::UI::Core {

// Finds, places and orders the objects of the interface. A null object gives null, or changes nothing.
struct UITools {
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject* go) {
    return go ? &go->GetOrAdd<T>() : nullptr;
  }

  // The object of the topmost canvas on or above the target.
  static engine::SceneObject* FindUIRoot(const engine::SceneObject* target);

  // Looks for the name, or path, under the target first, and then in the same way under each of its children.
  static engine::SceneObject* FindDeepChild(const engine::SceneObject* target, std::string_view childName);

  template <class T>
  static T* FindDeepChild(const engine::SceneObject* target, std::string_view childName) {
    const engine::SceneObject* child = FindDeepChild(target, childName);
    return child ? child->Get<T>() : nullptr;
  }

  // The child keeps its local placement unless that is reset.
  static void AddChildToTarget(engine::SceneObject* target, engine::SceneObject* child, bool resetPosition,
                               bool setLayerFromParent);

  // For the target and all below it. A name that no layer has changes nothing.
  static void SetLayer(engine::SceneObject* target, int layer);
  static void SetLayer(engine::SceneObject* target, std::string_view layerName);

  // Stretches the object over its parent.
  static void FillInCanvas(engine::SceneObject* t);

  // These go by the canvases on and below the target.

  // From the lowest sorting order to the highest.
  static void GetSortedPanel(engine::SceneObject* target, bool includeInactive,
                             std::vector<engine::Canvas*>& panelList);
  // The object of the highest or the lowest canvas.
  static engine::SceneObject* GetPanelDepthMaxMin(engine::SceneObject* target, bool isMax, bool includeInactive);
  // -1 when there is no canvas.
  static int GetTargetMaxPanelDepth(engine::SceneObject* obj, bool includeInactive);
  // Numbers the canvases from `minDepth` up, keeping their order.
  static void SetTargetMinPanelDepth(engine::SceneObject* target, int minDepth);

  struct BgCollider {
    engine::SceneObject* mask = nullptr;
    bool isNew = false;
  };

  // Puts a black or invisible mask behind all else of the target. One that the target has already is left as it is.
  static BgCollider AddBgColliderToTarget(engine::SceneObject* target, bool isTransparent, float alpha);
};

}  // namespace Game::UI::Core

// The T of an object, or of a component's object; it is added when there is none.
struct UIExtension {
  template <class T>
  static T& GetOrAddComponent(engine::SceneObject& o) {
    return o.GetOrAdd<T>();
  }

  template <class T>
  static T& GetOrAddComponent(const engine::Component& c) {
    return c.Object().GetOrAdd<T>();
  }
};
