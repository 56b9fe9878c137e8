#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // The movement since the previous frame.
  Vec2 delta{0};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { Back, A };

// What the player is doing in this frame.
class Input {
 public:
  // Oldest first. A finger is still here in the frame in which it lifts.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  // With multi-touch off, a finger that comes down beside another is ignored until it lifts. It starts on.
  static bool IsMultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // The pointer is the first touch. It is held from the frame of its press until, but not in, that of its release.
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();
  // With no finger down: where the mouse is, or where the last finger lifted.
  static Vec2 PointerPosition();

  // Notches turned in this frame; away from the player is positive.
  static float Wheel();

  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);

  // For something that covers the game. While input is withheld, the functions above tell of no key, no wheel and no
  // finger, and only the interface is touched. Fingers that are down when it begins are cancelled; those that come
  // down during it stay unseen until they lift.
  static void SetWithheld(bool withheld);
  // Touches, with the withheld ones.
  static std::span<const Touch> InterfaceTouches();

  // The host's side. What it feeds is seen by the next frame; a press and a release never fall into the same one.
  static void FeedTouch(int finger, TouchPhase phase, Vec2 position);
  static void FeedHover(Vec2 position);
  static void FeedWheel(float notches);
  static void FeedKey(Key key, bool isDown);

 private:
  friend class Engine;
  static void BeginFrame();
  static void CancelTouches();
  static void Reset();
};

}  // namespace engine
