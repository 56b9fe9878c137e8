/*
 * Gathers what the host feeds between frames and turns it into one unchanging picture for each
 * frame. The feed functions write to the fed fields, and BeginFrame moves these into the fields
 * that the getters read. Touch reports pass through Apply in order, and one that it refuses stays
 * queued with all behind it. PickGameTouches then copies the touches that are not withheld for the
 * game.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Keys {
  std::set<Key> pressed;
  std::set<Key> held;
};

struct {
  std::vector<Touch> touches;
  Vec2 pointer{0};
  float wheel = 0;
  Keys keys;
  bool isMultiTouch = true;

  bool isWithheld = false;
  // Fingers that came down while input was withheld. They stay here until they are over, even if
  // the withholding ends earlier, so the game never meets a touch halfway.
  std::set<int> withheldFingers;
  std::vector<Touch> gameTouches;

  std::deque<Touch> fedTouches;
  Vec2 fedPointer{0};
  float fedWheel = 0;
  Keys fedKeys;
} state;

// Returns false when the report has to wait, because its finger has already come down or lifted in this frame.
bool Apply(const Touch& report) {
  const auto touch = std::ranges::find(state.touches, report.finger, &Touch::finger);
  if (touch == state.touches.end()) {
    // Later reports of a finger that was ignored when it came down end here, which keeps it
    // ignored until it comes down again.
    if (report.phase != TouchPhase::Began) return true;
    // A new finger waits for the next frame if another has just lifted. With multi-touch off, the
    // lifted one still fills the list, and the new one would be ignored for good.
    if (std::ranges::any_of(state.touches, &Touch::IsOver)) return false;
    if (state.isMultiTouch || state.touches.empty()) state.touches.push_back(report);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

  // Moves within a frame add up: from 10 to 13 to 18 gives a delta of 8. The old position is
  // needed here, so it is replaced afterwards.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  if (report.IsOver()) {
    touch->phase = report.phase;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void PickGameTouches() {
  state.gameTouches.clear();
  for (const Touch& touch : state.touches) {
    if (state.isWithheld && touch.phase == TouchPhase::Began) state.withheldFingers.insert(touch.finger);
    if (!state.withheldFingers.contains(touch.finger)) state.gameTouches.push_back(touch);
    // Erased after the test above, so the frame in which a withheld finger lifts is hidden too.
    if (touch.IsOver()) state.withheldFingers.erase(touch.finger);
  }
}

const Touch* FirstTouch() { return state.gameTouches.empty() ? nullptr : &state.gameTouches.front(); }

}  // namespace

std::span<const Touch> Input::Touches() { return state.gameTouches; }
std::span<const Touch> Input::InterfaceTouches() { return state.touches; }
bool Input::IsMultiTouchEnabled() { return state.isMultiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { state.isMultiTouch = enabled; }

bool Input::PointerPressed() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool Input::PointerHeld() { return FirstTouch() && !FirstTouch()->IsOver(); }
bool Input::PointerReleased() { return FirstTouch() && FirstTouch()->IsOver(); }
Vec2 Input::PointerPosition() { return state.pointer; }
float Input::Wheel() { return state.wheel; }
bool Input::KeyPressed(Key key) { return state.keys.pressed.contains(key); }
bool Input::KeyHeld(Key key) { return state.keys.held.contains(key); }

void Input::SetWithheld(bool withheld) {
  if (withheld) CancelTouches();
  state.isWithheld = withheld;
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
  state.fedTouches.push_back({finger, phase, position});
  state.fedPointer = position;
}

void Input::FeedHover(Vec2 position) { state.fedPointer = position; }

void Input::FeedWheel(float notches) { state.fedWheel += notches; }

void Input::FeedKey(Key key, bool isDown) {
  if (!isDown) {
    state.fedKeys.held.erase(key);
  } else if (state.fedKeys.held.insert(key).second) {
    state.fedKeys.pressed.insert(key);
  }
}

void Input::BeginFrame() {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  while (!state.fedTouches.empty() && Apply(state.fedTouches.front())) state.fedTouches.pop_front();
  PickGameTouches();

  state.pointer = FirstTouch() ? FirstTouch()->position : state.fedPointer;
  state.wheel = std::exchange(state.fedWheel, 0);
  state.keys = {std::exchange(state.fedKeys.pressed, {}), state.fedKeys.held};
  // The fed wheel and presses have been taken by now, so they are lost rather than delivered once
  // the withholding ends. Keys still down remain in fedKeys and then show as held, not pressed.
  if (state.isWithheld) {
    state.wheel = 0;
    state.keys = {};
  }
}

void Input::CancelTouches() {
  state.fedTouches.clear();
  for (const Touch& touch : state.touches) FeedTouch(touch.finger, TouchPhase::Cancelled, touch.position);
}

void Input::Reset() { state = {}; }

}  // namespace engine
