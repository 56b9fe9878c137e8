/*
 * Builds the window in which the player places finished models into a scene. Its parts are a tray
 * with the scrolling list of models, a console of buttons for the model in hand, the guide's mask
 * and hand, and the video popups. The texts in the tray do not wait to be told what to show: each
 * carries a condition that works out the next step from the items in the list.
 */
#include "engine/ui/layout/grid_layout.h"
#include "templates/items/items.h"
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

namespace {

// Shared by the tray and the guide's text, so that the text keeps clear of the tray when the
// height changes.
constexpr float kTrayHeight = 340;

// What the list leaves the player to do.
enum class NextStep { Place, Paint, Nothing };

// One item that is ready to place decides the answer at once, wherever it stands. Any other active
// item only makes it Paint for the time being: items that are unready, unready and ready give
// Paint, Paint and then Place. A list without active items gives Nothing, which brings up the text
// for a complete scene.
NextStep NextStepIn(const SceneObject& list) {
  NextStep step = NextStep::Nothing;
  for (const SceneObject& item : list.Child("Viewport/Content").Children()) {
    if (!item.IsActive()) continue;
    if (IsReadyToPlace(item)) return NextStep::Place;
    step = NextStep::Paint;
  }
  return step;
}

// The node must be a direct child of the list's outermost node, because the condition takes its
// parent for the list and looks up "Viewport/Content" from there.
Node ShownAt(NextStep step, Node node) {
  return Shown([step](const SceneObject& self) { return NextStepIn(*self.Parent()) == step; }, std::move(node));
}

Node Hint(NextStep step, TextKey key) {
  return ShownAt(step, Words("hint", key, kCaption.In(kSoftInk).Left(), {860, 64})).Anchor(kTopLeft).At(474, -56);
}

// The window places the content at (-540, 110): the top left corner of a viewport 220 high, seen from its middle.
Node ModelList() {
  constexpr float kPitch = 202;
  Node items = Group("Content").Pivot(kTopLeft).At(-540, 110).With<GridLayout>([](GridLayout& grid) {
    grid.cellSize = kSceneryItemSize;
    // The grid wants the gap between cells, not the distance from one to the next, so the item's
    // own width comes off the pitch.
    grid.spacing.x = kPitch - kSceneryItemSize.x;
    grid.padding = {32, 10};
    grid.rows = 1;
  });
  // The viewport's insets of 24 and 340 - 244 = 96 leave 220 of the tray's height. The content's y
  // of 110 is half of that, so the two must change together.
  return Scrolling(Axis::Horizontal, Tray("Scroll View", kTrayHeight))
      .Add(Viewport(items).Fill(0, 24, 0, kTrayHeight - 244), Hint(NextStep::Place, "Tap a finished model to place it"),
           Hint(NextStep::Paint, "Tap a model to paint it"),
           ShownAt(NextStep::Nothing, Words("complete", "This scene is complete!", kTitle, {860, 100})),
           BareButton("Btn_Close", Vec2(kTouchSize)).Anchor(kTopRight).At(-84, -44).Add(Glyph("down", 52).At(0, -12)));
}

Node Console() {
  return Tray("Console", 200)
      .Inactive()
      .Add(RoundButton("btn_dele", "bin").At(-360, 0), RoundButton("btn_narrow", "shrink").At(-180, 0),
           RoundButton("btn_rot", "rotate"), RoundButton("btn_enlarge", "enlarge").At(180, 0),
           RoundButton("btn_ok", "check").At(360, 0));
}

Node PlacingGuideMask() {
  return GuideMask().Add(
      Shown(WithGraphic(), Words("Text", "Tap a finished model to place it", kTitle.In(kWhite).Wrapped(), {900, 180}))
          .Anchor(kBottom)
          .At(0, kTrayHeight + 120));
}

}  // namespace

Node SceneryWindow() {
  // The guide's mask and the item that it points to are lifted to one sorting order, where the later one wins.
  return Window("Panel_CreateScenery")
      .Add(CornerButton("btn_backtoScenes", "back", kTopLeft), CornerButton("Btn_Choosemodel", "grid", kTopRight),
           RoundButton("btn_add", "plus").Anchor(kBottomRight).At(-100, 100).Inactive(), PlacingGuideMask(),
           ModelList(), Console(), GuideHand().Pivot({0.3f, 0.65f}),
           VideoOfferPopup("Popup_unLock", {"Locked model", "Watch a short video to unlock it for good.", "padlock",
                                            "watch", "close", false}),
           NoVideoPopup("watch_noad", "close_noad"));
}

}  // namespace templates
