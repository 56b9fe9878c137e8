/*
 * Builds the window that teaches the game in a few swiped pages. The table of lessons drives it
 * all: each entry becomes a page and a dot, and the count sets the width of the strip.
 * CenterOnTurnPage is handed the dots and their two colours.
 */
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"
#include "windows/widgets/center_on_turn_page.h"

namespace templates {

using namespace engine;

namespace {

struct Lesson {
  TextKey title;
  TextKey explanation;
  const char* picture;
  const char* button;
  TextKey buttonText;
};

// Swiping follows this order. The picture also names its page, and each button has a name of its
// own.
constexpr Lesson kLessons[] = {
    {"Zoom in", "Tap the model or spread two fingers to see its numbers.", "guide_zoom", "btn_next", "Next"},
    {"Paint by number", "Pick a color, then tap or drag over the cells with its number.", "guide_paint", "btn_next2",
     "Next"},
    {"Build your world", "Finished models turn 3D. Place them in your scenes!", "guide_scene", "close_gui",
     "Let's paint!"},
};
constexpr int kPageCount = std::size(kLessons);
constexpr Vec2 kPageSize{kDialogWidth, 1240};

Node Page(const Lesson& lesson) {
  return Group(lesson.picture, kPageSize)
      .Add(Words("title", lesson.title, kTitle, {600, 100}).At(0, 528),
           Art("picture", lesson.picture, {760, 600}).At(0, 150), Explanation(lesson.explanation).At(0, -250),
           WideButton(lesson.button, lesson.buttonText).At(0, -490));
}

Node Pager() {
  Node pages = Group("Content", kPageSize * Vec2(kPageCount, 1)).Anchor(kMiddleLeft).Pivot(kMiddleLeft);
  Node dots = Group("dots").At(0, -368);
  for (int i = 0; i < kPageCount; ++i) {
    // Pages are placed by their centres: 0.5, 1.5 and 2.5 page widths from the strip's left edge.
    pages.Add(Page(kLessons[i]).Anchor(kMiddleLeft).At((i + 0.5f) * kPageSize.x, 0));
    // Centres the row: three dots stand at -48, 0 and 48. The first starts pink, as its page is
    // the one in view.
    dots.Add(Pill("dot", i == 0 ? kPink : kLilac, Vec2(24)).At((i - (kPageCount - 1) / 2.0f) * 48, 0));
  }
  return Scrolling(Axis::Horizontal, Group("Scroll View").Fill().Add(Viewport(pages), dots))
      .With<CenterOnTurnPage>([](CenterOnTurnPage& pager) {
        // The pager keeps pointers to these images, in page order, so the dots must outlive its
        // use of them.
        for (SceneObject& dot : pager.Object().Child("dots").Children()) pager.points.push_back(&dot.Require<Image>());
        pager.color_W = kPink;
        pager.color_black = kLilac;
      });
}

}  // namespace

Node GuideWindow() {
  // The card is exactly one page in size, so one page fills it at a time.
  return Settling(Window("Panel_Guide")).Add(Card("Image", kPageSize).Add(Pager(), CloseButton("close")));
}

}  // namespace templates
