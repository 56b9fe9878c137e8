#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// How a window points the player at one of its buttons: a mask dims the rest, and a hand pulses over the button.
struct GuideHighlight {
  // Draws a control, and lets it be touched, above all else of its window; and undoes that.
  static void ShowGuide(engine::SceneObject& control, const engine::Canvas& parentCanvas);
  static void CloseGuide(engine::SceneObject& control);

  // Puts up the mask and the hand, lifts the button above the mask, and reports that a guide is running.
  void Show(engine::SceneObject& button, const engine::Canvas& windowCanvas) const;
  // Does nothing unless the mask is up.
  void Close(engine::SceneObject& button) const;

  // Disabled while no guide runs.
  engine::Ref<engine::Image> Mask;
  engine::Ref<engine::SceneObject> hand;
  engine::Tween::Loop pulse = engine::Tween::Loop::Yoyo;
  engine::Ease pulseEase = engine::Ease::Linear;
  // Whether the mask is lifted like the button, and so covers other windows too. If not, it needs a canvas of its own.
  bool liftsMask = true;
};
