#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Poses its object, and those below it, from named states that triggers and time lead through.
// It starts in its first state, and is back there, with no trigger set, whenever it has been switched off.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float seconds = 0;
    // Sets the objects for the moment `t`, from 0 to 1. A state that does not loop holds its last pose.
    std::function<void(SceneObject& object, float t)> pose;
    bool loops = false;
  };

  // The first transition that fits is taken.
  struct Transition {
    // Empty for any state.
    std::string from;
    std::string to;
    // Without a trigger the transition is taken when the state has played to its end.
    std::string trigger;
    // Makes a trigger wait for that end too.
    bool waitsForEnd = false;
  };

  std::vector<State> states;
  std::vector<Transition> transitions;

  // A trigger stays set until a transition takes it.
  void SetTrigger(std::string trigger) { triggers_.insert(std::move(trigger)); }

  // Jumps to the moment `t` of a state; the pose follows with the next Advance. An unknown name changes nothing.
  void Play(std::string_view state, float t = 0);
  bool IsIn(std::string_view state) const { return current_ < states.size() && states[current_].name == state; }

  // The engine advances every live animator once per frame. Advance(0) shows a change at once.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Engine;
  static void AdvanceAll(float seconds);

  bool CanTake(const Transition& transition) const;
  void Pose();

  size_t current_ = 0;
  float time_ = 0;
  bool holdsLastPose_ = false;
  std::set<std::string> triggers_;
};

}  // namespace engine
