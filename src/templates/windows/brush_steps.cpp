/*
 * Builds the window with the brush-stroke bar, the popup that offers more strokes, the no-video
 * popup and two flocks of brushes. Bar and flocks take their places from the same Panel_Time
 * constants, so a change there moves both.
 */
#include "engine/ui/canvas.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"
#include "windows/panel_time.h"

namespace templates {

using namespace engine;

namespace {

// The icon's offset from the bar's centre. StepsGained adds it too, so that the brushes land on
// the icon.
constexpr float kBrushX = -176;

Node Bar() {
  return Card("StepTime", {460, 108}, 44)
      .Anchor(kTopLeft)
      .At(Panel_Time::left.x, Panel_Time::left.y)
      .Add(Icon("brush", 84).At(kBrushX, 0), Figure("stepnumber", "0", Type{44}.Right(), {150, 56}).At(-45, 18),
           Figure("of", "/", kSmall, {24, 50}).At(46, 15), Figure("limt", "1", kSmall.Left(), {130, 50}).At(127, 14),
           Group("btn_time", {196, 18}).At(-26, -27).Add(ProgressBar("pro", {196, 18}, {})),
           Figure("time", "00:00:00", Type{26, kSoftInk}.Left(), {126, 38}).At(147, -27),
           RoundButton("screenShot", "camera").At(314, 0));
}

// Brushes that fly from the middle of the screen into the bar.
Node StepsGained(std::string name, Vec2 bar) {
  const Vec2 target = bar + Vec2(kBrushX, 0);
  // Measured from the top left corner with y pointing up, so a screen of 1000 by 2000 has its
  // middle at (500, -1000).
  const Vec2 middle = RootCanvas::Size() * Vec2(0.5f, -0.5f);
  // The flock stands at its target, so its start is given relative to that.
  return Flock(std::move(name), "brush", middle - target).Anchor(kTopLeft).At(target.x, target.y);
}

}  // namespace

Node BrushStepWindow() {
  return Window("Panel_Time")
      .Add(Bar(),
           VideoOfferPopup("Popup", {.title = "Out of brush strokes",
                                     .explanation = "They refill over time, or you can get more now.",
                                     .picture = "brush",
                                     .watchButton = "Watch_boom",
                                     .closeButton = "close_pop",
                                     .hasTick = false}),
           NoVideoPopup("watch", "close"), StepsGained("HuaBi_amin", Panel_Time::mid),
           StepsGained("HuaBi_amin_time", Panel_Time::left));
}

}  // namespace templates
