/*
 * Steps state machines that pose scene objects. A frame moves the clock on, poses the current
 * state, then takes at most one transition and poses again. Enabling enters an animator in a
 * shared list that the frame walks; disabling takes it out and rewinds it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> liveAnimators;

}  // namespace

void Animator::Play(std::string_view state, float t) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) return;
  current_ = found - states.begin();
  time_ = t * found->seconds;
  holdsLastPose_ = false;
}

void Animator::Advance(float seconds) {
  if (current_ >= states.size()) return;
  time_ += seconds;
  // Posing before the transitions lets a state that has just ended reach its last pose before it
  // is left.
  Pose();
  const auto transition = std::ranges::find_if(transitions, [this](const Transition& t) { return CanTake(t); });
  if (transition == transitions.end()) return;
  triggers_.erase(transition->trigger);
  Play(transition->to);
  Pose();
}

bool Animator::CanTake(const Transition& transition) const {
  if (!transition.from.empty() && !IsIn(transition.from)) return false;
  // Time is not wrapped for a looping state, so this stays true from the end of its first pass.
  const bool hasEnded = time_ >= states[current_].seconds;
  if (transition.trigger.empty()) return hasEnded;
  return triggers_.contains(transition.trigger) && (hasEnded || !transition.waitsForEnd);
}

void Animator::Pose() {
  const State& state = states[current_];
  if (holdsLastPose_ || !state.pose) return;
  // A state of no length counts as played through, which also avoids dividing by zero.
  const float passed = state.seconds > 0 ? time_ / state.seconds : 1;
  holdsLastPose_ = !state.loops && passed >= 1;
  state.pose(Object(), state.loops ? std::fmod(passed, 1.0f) : std::min(passed, 1.0f));
}

void Animator::OnEnable() {
  liveAnimators.push_back(this);
  if (current_ < states.size()) Pose();
}

void Animator::OnDisable() {
  std::erase(liveAnimators, this);
  current_ = 0;
  time_ = 0;
  holdsLastPose_ = false;
  triggers_.clear();
}

void Animator::AdvanceAll(float seconds) {
  // A pose may switch other animators on and off.
  for (Animator* animator : std::vector(liveAnimators)) {
    // The copied list may name animators that an earlier pose has destroyed or switched off.
    if (animator && animator->IsLive()) Guard("an animator", [&] { animator->Advance(seconds); });
  }
}

}  // namespace engine
