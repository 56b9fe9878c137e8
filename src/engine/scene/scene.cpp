/*
 * Keeps the trees and lists behind the running scene in one static State, and drives the
 * components' callbacks from them. Objects are put together under the backstage, live under the
 * stage and end under the graveyard; only the stage is active. A live component gets frame
 * callbacks only after CallFirstFrames has dealt with it. Destruction says its farewells at once
 * but frees memory later, so raw pointers in a running loop outlast a destroyed component.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/failure.h"
#include "engine/scene/node.h"

namespace engine {

struct Scene::State {
  State() { stage.isActiveInScene_ = true; }

  // Takes them out first, since a destructor may bury something else.
  void EmptyGraves() {
    const auto objects = std::exchange(graveyard.children_, {});
    const auto components = std::exchange(buriedComponents, {});
  }

  SceneObject stage{"stage"};
  SceneObject backstage{"backstage"};
  SceneObject graveyard{"graveyard"};
  std::vector<std::unique_ptr<Component>> buriedComponents;

  std::vector<Ref<Component>> awaitingFirstFrame;
  // Live components with a per-frame or late callback. One that is no longer live drops out at the next pass.
  std::vector<Ref<Component>> enrolled;

  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

namespace {

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

// A copy, because the callers move or destroy children while they loop.
std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& parent) {
  return {parent.Children().begin(), parent.Children().end()};
}

template <class T>
void DestroyEach(const std::vector<Ref<T>>& things) {
  for (const Ref<T>& thing : things) {
    if (thing) thing->DestroyNow();
  }
}

}  // namespace

Scene::State& Scene::state() {
  static State state;
  return state;
}

SceneObject& Scene::Stage() { return state().stage; }

SceneObject& Scene::Backstage() { return state().backstage; }

void Scene::Load(const Node& scene) {
  std::vector<Ref<SceneObject>> leaving = ChildrenOf(Stage());
  std::erase_if(leaving, [](SceneObject* root) { return root->IsKeptAcrossScenes(); });
  DestroyEach(leaving);

  SceneObject& holder = scene.BuildBackstage();
  std::vector<Component*> arriving;
  for (SceneObject* root : ChildrenOf(holder)) {
    // SetParent would refresh each root at once, and OnCreate could run before the next root is on
    // the stage. Here all roots are moved and switched first, and the components are refreshed
    // after the loop.
    root->AttachTo(Stage(), root->Detach());
    root->SpreadActivation(arriving);
  }
  holder.DestroyNow();
  for (Component* component : arriving) component->Refresh();
}

SceneObject* Scene::Find(std::string_view name) {
  SceneObject* found = nullptr;
  for (SceneObject& root : Roots()) {
    root.Walk(Include::ActiveOnly, [&](SceneObject& object) {
      if (!found && object.Name() == name) found = &object;
    });
  }
  return found;
}

void Scene::Enrol(Component& component) {
  if (!component.class_->hasFirstFrame && !component.class_->hasFrames) return;
  // A class with only frame callbacks waits here too, since CallFrames skips a component until
  // hadFirstFrame_ is set. A component may be listed twice; the flag lets only one entry through.
  if (!component.hadFirstFrame_) state().awaitingFirstFrame.push_back(component);
  if (component.class_->hasFrames && !std::exchange(component.isEnrolled_, true)) state().enrolled.push_back(component);
}

void Scene::CallFirstFrames() {
  // A first-frame callback may make more components live; they land in the fresh list and are
  // served in the next round. Within a round, depths 2, 0, 1 are called as 0, 1, 2, and equal
  // depths in order of enrolment.
  while (!state().awaitingFirstFrame.empty()) {
    std::vector<Ref<Component>> due = std::exchange(state().awaitingFirstFrame, {});
    std::ranges::stable_sort(due, {}, [](Component* component) { return component ? Depth(component->Object()) : 0; });
    for (Component* component : due) {
      if (component && component->isLive_ && !std::exchange(component->hadFirstFrame_, true)) {
        component->Call(&Component::OnFirstFrame);
      }
    }
  }
}

void Scene::CallFrames(void (Component::*callback)()) {
  std::vector<Ref<Component>>& enrolled = state().enrolled;
  // Goes by index and rereads the size, since a callback may enrol others and make the vector
  // grow.
  for (size_t i = 0; i < enrolled.size(); ++i) {
    Component* component = enrolled[i];
    if (component && component->isLive_ && component->hadFirstFrame_) component->Call(callback);
  }
  // Clears isEnrolled_ on a component that drops out, so that Enrol can add it again.
  std::erase_if(enrolled,
                [](Component* component) { return !component || !(component->isEnrolled_ = component->isLive_); });
}

void Scene::TellPause(bool paused) {
  for (Component* component : FindComponents<Component>()) {
    if (!component->isDying_) Guard("a pause callback", [&] { component->OnPause(paused); });
  }
}

void Scene::TellQuit() {
  for (Component* component : FindComponents<Component>()) {
    if (!component->isDying_) component->Call(&Component::OnQuit);
  }
}

void Scene::Doom(SceneObject& object) { state().doomedObjects.push_back(object); }

void Scene::Doom(Component& component) { state().doomedComponents.push_back(component); }

void Scene::Bury(SceneObject& object) { object.AttachTo(state().graveyard, object.Detach()); }

void Scene::Bury(std::unique_ptr<Component> component) { state().buriedComponents.push_back(std::move(component)); }

void Scene::DestroyDoomed() {
  State& scene = state();
  // What is destroyed below stays buried for one more frame, in which the scheduler ends its tasks: their locals may
  // still refer to it.
  scene.EmptyGraves();
  // Farewells may doom more, so this repeats until both lists are empty; the exchange keeps them
  // from growing the list being walked.
  while (!scene.doomedObjects.empty() || !scene.doomedComponents.empty()) {
    DestroyEach(std::exchange(scene.doomedComponents, {}));
    DestroyEach(std::exchange(scene.doomedObjects, {}));
  }
}

void Scene::Reset() {
  // Last first, so that an object goes before those that it was built upon.
  for (SceneObject* holder : {&Stage(), &Backstage()}) {
    while (!holder->children_.empty()) holder->children_.back()->DestroyNow();
  }
  DestroyDoomed();
  // Frees what DestroyDoomed has just buried, without waiting a frame.
  state().EmptyGraves();
  state().awaitingFirstFrame.clear();
  state().enrolled.clear();
}

}  // namespace engine
