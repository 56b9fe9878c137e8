/*
 * Raises a button, and the dimming mask if asked, out of a window's drawing order by giving each a
 * canvas with its own sorting, and runs the pulsing hand. Show and Close are a pair for the same
 * button: Show enables the mask, and Close takes the enabled mask as its sign that there is
 * something to undo. liftsMask must not change between the two, as it decides how the mask was
 * raised.
 */
#include "windows/guide_highlight.h"

#include "windows/shortcuts.h"

using namespace engine;

namespace {

// Added to the window's sorting order: in a window at 20, the lifted controls draw at 720.
constexpr int kLift = 700;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.5f;

// A killed tween leaves the hand at the scale it had reached, so the scale goes back to 1 and the
// next pulse starts from the same size.
void StopPulse(SceneObject& hand) {
  Tween::KillAll(hand);
  hand.SetLocalScale(Vec3(1));
}

}  // namespace

void GuideHighlight::ShowGuide(SceneObject& control, const Canvas& parentCanvas) {
  control.GetOrAdd<Raycaster>();
  Canvas& canvas = control.GetOrAdd<Canvas>();
  canvas.hasOwnSorting = true;
  canvas.sortingOrder = parentCanvas.sortingOrder + kLift;
}

void GuideHighlight::CloseGuide(SceneObject& control) {
  if (Raycaster* raycaster = control.Get<Raycaster>()) raycaster->DestroyNow();
  if (Canvas* canvas = control.Get<Canvas>()) canvas->DestroyNow();
}

void GuideHighlight::Show(SceneObject& button, const Canvas& windowCanvas) const {
  Mask->SetEnabled(true);
  if (liftsMask) {
    ShowGuide(Mask->Object(), windowCanvas);
  } else {
    Mask->Object().Require<Canvas>().hasOwnSorting = true;
  }
  hand->SetActive(true);
  StopPulse(*hand);
  Tween::Scale(*hand, Vec3(kPulseScale), kPulseSeconds).WithEase(pulseEase).Repeat(pulse);
  ReportStageEvent("s_props_guide", {{"style", "active"}});
  ShowGuide(button, windowCanvas);
}

void GuideHighlight::Close(SceneObject& button) const {
  if (!Mask->IsEnabled()) return;
  Mask->SetEnabled(false);
  if (liftsMask) {
    CloseGuide(Mask->Object());
  } else {
    Mask->Object().Require<Canvas>().hasOwnSorting = false;
  }
  hand->SetActive(false);
  StopPulse(*hand);
  CloseGuide(button);
}
