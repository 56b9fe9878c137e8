/*
 * Sends simulated touches through the pointer system and checks which objects receive them and in
 * what order. RaycastAll lists the objects under a point from front to back, and an event rises
 * from the object hit to the nearest ancestor that handles it. Recorder is such a handler and logs
 * events as words, so a whole gesture can be compared as one string. TapAt returns within the
 * frame of the release, which the tests of IsOverInterface and Overlay depend on.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pointer_system.h"
#include "engine/ui/screen_space.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Rect kCorner{{0, 0}, {200, 200}};
constexpr Vec2 kInside{100, 100};
constexpr Vec2 kOutside{900, 900};

struct Recorder : Component,
                  PointerEnterHandler,
                  PointerExitHandler,
                  PointerDownHandler,
                  PointerUpHandler,
                  ClickHandler {
  void OnPointerEnter(PointerEvent&) override { events += "enter "; }
  void OnPointerExit(PointerEvent&) override { events += "exit "; }
  void OnPointerDown(PointerEvent&) override { events += "down "; }
  void OnPointerUp(PointerEvent&) override { events += "up "; }
  void OnClick(PointerEvent&) override { events += "click "; }
  // Empties the log as it hands it over, so the next comparison covers the next gesture alone.
  std::string Take() { return std::exchange(events, ""); }

  std::string events;
};

std::vector<std::string> NamesAt(Vec2 point) {
  std::vector<std::string> names;
  for (const SceneObject* hit : PointerSystem::RaycastAll(point)) names.push_back(hit->Name());
  return names;
}

using PointerTest = EngineTest;

TEST_F(PointerTest, EventsRiseToTheNearestHandlerAndOnlyAWholeTapClicks) {
  Recorder& recorder =
      ShowInterface(Area("panel", kCorner).With<Recorder>().Add(Box("face", kCorner))).Require<Recorder>("panel");
  TapAt(kInside);
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");
  Drag(kInside, kOutside);
  // The handler that got the press also gets the release, even after the finger has left it, but
  // then there is no click.
  EXPECT_EQ(recorder.Take(), "enter down exit up ");
  Drag(kOutside, kInside);
  // A touch that began elsewhere enters the panel without pressing it.
  EXPECT_EQ(recorder.Take(), "enter exit ");

  Input::FeedTouch(0, TouchPhase::Began, kInside);
  // Both phases are fed before a frame runs, and still the press is reported before it is taken
  // back, without a click.
  Input::FeedTouch(0, TouchPhase::Cancelled, kInside);
  RunFrames(2);
  EXPECT_EQ(recorder.Take(), "enter down up exit ");
}

TEST_F(PointerTest, ADragOfTheListCancelsTheClickButATremblingFingerDoesNot) {
  SceneObject& root =
      ShowInterface(Scroller("list", kCorner, {200, 800}, Box("item", {{0, 0}, {200, 800}}).With<Recorder>()));
  Recorder& recorder = root.Require<Recorder>("list/content/item");
  Drag(kInside, kInside + Vec2(0, 10));
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");
  Drag(kInside, kInside + Vec2(0, 60));
  // The finger is still over the item when it lifts at (100, 160), so the click is missing because
  // the list took the drag and not because the finger left.
  EXPECT_EQ(recorder.Take(), "enter down up exit ");
}

TEST_F(PointerTest, AButtonKeepsItsLastingListenersAndObeysItsSwitches) {
  SceneObject& root = ShowInterface(Area("panel", kCorner).With<Recorder>().Add(Box("ok", kCorner).With<Button>()));
  Button& button = root.Require<Button>("panel/ok");
  std::string heard;
  button.onClick.Add([&] { heard += "wired "; });
  button.onClickLasting.Add([&] { heard += "lasting "; });
  TapAt(kInside);
  EXPECT_EQ(PointerSystem::Selected(), &button.Object());
  button.onClick.Clear();
  TapAt(kInside);
  button.isInteractable = false;
  TapAt(kInside);
  EXPECT_EQ(PointerSystem::Selected(), nullptr);
  // A button that is not interactable still keeps the click to itself, so the panel hears none
  // from these three taps.
  EXPECT_THAT(root.Require<Recorder>("panel").Take(), testing::Not(testing::HasSubstr("click")));

  button.isInteractable = true;
  button.SetEnabled(false);
  TapAt(kInside);
  // Once the component is disabled it no longer handles anything, and the click rises to the
  // panel.
  EXPECT_THAT(root.Require<Recorder>("panel").Take(), testing::HasSubstr("click"));
  // The first tap adds "lasting wired", as lasting listeners run first though this one was added
  // second. The next adds "lasting", which Clear has left in place, and the two taps on the
  // switched-off button add nothing.
  EXPECT_EQ(heard, "lasting wired lasting ");
}

TEST_F(PointerTest, TheTapThatDestroysAWindowIsStillOverTheInterfaceForThatFrame) {
  Button& close = ShowInterface(Box("close", kCorner).With<Button>()).Require<Button>("close");
  close.onClick.Add([&] { close.Object().DestroyNow(); });
  TapAt(kInside);
  EXPECT_THAT(NamesAt(kInside), IsEmpty());
  // The raycast sees the scene as it is now, without the button, while this answers for the touch
  // of the current frame. Code that runs later in the frame can thus tell that the tap belonged to
  // the interface.
  EXPECT_TRUE(PointerSystem::IsOverInterface(0));
  EXPECT_FALSE(PointerSystem::IsOverInterface(1));
  RunFrames();
  EXPECT_FALSE(PointerSystem::IsOverInterface(0));
}

TEST_F(PointerTest, ACanvasOfItsOwnLiftsAControlAboveAMaskAndOutOfItsClip) {
  SceneObject& root =
      ShowInterface(OwnSorting(Box("mask", {{0, 0}, {1080, 1920}}), 5),
                    Area("list", {{0, 0}, {150, 150}}).With<Clip>().Add(Box("item", kCorner)), Box("later", kCorner));
  constexpr Vec2 kClipped{180, 180};
  EXPECT_THAT(NamesAt(kInside), ElementsAre("mask", "later", "item"));
  // The item itself reaches to 200, but the clip of its list ends at 150.
  EXPECT_THAT(NamesAt(kClipped), ElementsAre("mask", "later"));

  SceneObject& item = root.Child("list/item");
  Canvas& canvas = item.Add<Canvas>();
  canvas.hasOwnSorting = true;
  canvas.sortingOrder = 700;
  // With a canvas of its own the item is out of reach for the raycaster of the root, so it takes
  // no touches until it has one too.
  EXPECT_THAT(NamesAt(kInside), ElementsAre("mask", "later")) << "it has no raycaster yet";
  item.Add<Raycaster>();
  // Its own sorting also takes the item out of the clip, and 700 puts it before the mask with 5.
  EXPECT_THAT(NamesAt(kClipped), ElementsAre("item", "mask", "later"));

  canvas.Destroy();
  root.Require<Image>("mask").SetEnabled(false);
  root.Require<Image>("later").takesTouches = false;
  RunFrames();
  // Without its canvas the item belongs to the root's canvas and to the clip again, although its
  // Raycaster is still there.
  EXPECT_THAT(NamesAt(kInside), ElementsAre("item"));
  EXPECT_THAT(NamesAt(kClipped), IsEmpty());
}

TEST_F(PointerTest, TouchesFollowRotationAndScale) {
  SceneObject& root = ShowInterface(Box("bar", {{300, 490}, {700, 510}}).Rotation({0, 0, 90}).Scale(0.5f));
  // Turned by 90 degrees and halved, the 400 by 20 bar covers x from 495 to 505 and y from 400 to
  // 600.
  EXPECT_THAT(NamesAt({500, 590}), ElementsAre("bar"));
  EXPECT_THAT(NamesAt({590, 500}), IsEmpty());
  // The point is 90 above the centre; undoing the rotation and the scale of 0.5 makes that 180
  // along the bar's own x axis.
  EXPECT_THAT(ScreenToLocal(root.Child("bar"), {500, 590}), IsNear(Vec2(180, 0)));
  root.Child("bar").SetLocalScale(Vec3(0));
  // A scale of zero has no inverse, so there is no local point to test and the bar must simply not
  // be hit.
  EXPECT_THAT(NamesAt({500, 500}), IsEmpty());
}

TEST_F(PointerTest, AnOverlayButtonAnswersInTheFrameOfTheRelease) {
  TapAt(kInside);
  // An overlay button has no listeners: the call itself tells whether a tap on the rectangle ended
  // in this frame, so a frame later it is false again.
  EXPECT_TRUE(Overlay::Button(kCorner, "Go", 20));
  EXPECT_FALSE(Overlay::Button({kOutside, kOutside + 50.0f}, "Stop", 20));
  RunFrames();
  EXPECT_FALSE(Overlay::Button(kCorner, "Go", 20));
}

}  // namespace
