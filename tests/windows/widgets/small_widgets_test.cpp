/*
 * Tests the small interface parts one at a time: translated text, greying, a switch, a tick, a
 * popup and a colour slider. Each test builds just the nodes that its part needs, wires the fields
 * by hand, then sends calls or touches and runs the clock past any animation before it looks at
 * the result.
 */
#include "data/language/localization_mgr.h"
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"
#include "windows/widgets/color_slider.h"
#include "windows/widgets/easer_showbox.h"
#include "windows/widgets/localization_text.h"
#include "windows/widgets/popu_noad.h"
#include "windows/widgets/toogle_com.h"
#include "windows/widgets/triggerfor_popu.h"
#include "windows/widgets/ui_gray.h"

using namespace engine;
using Hueplay::UI::UIGray;

namespace {

// The two squares share an edge but no inside, so a tap at the centre of one, (50, 50) or (150,
// 50), cannot hit the other.
constexpr Rect kLeft{{0, 0}, {100, 100}};
constexpr Rect kRightOfIt{{100, 0}, {200, 100}};

using WidgetTest = EngineTest;

TEST_F(WidgetTest, ALocalisedTextShowsTheCurrentLanguageOrItsKey) {
  LocalizationMgr::AddLanguage("c_english", "play", "Play");
  LocalizationMgr::AddLanguage("c_french", "play", "Jouer");
  LocalizationText& text = SceneObject::Create("text").Add<LocalizationText>();
  // The spaces and the line break around the key must not count, or no entry would be found.
  text.SetKeyString("  play\n");
  // Checking a copy shows that the key is copied along and that the copy follows later changes of
  // language by itself.
  const Label& copy = text.Object().Copy().Require<Label>();
  EXPECT_EQ(copy.Text(), "Play");
  LocalizationMgr::ChangeLanguage(LanguageName::c_french);
  EXPECT_EQ(copy.Text(), "Jouer");
  // No Thai entry was added, so the text falls back to the key "play".
  LocalizationMgr::ChangeLanguage(LanguageName::c_thai);
  EXPECT_EQ(copy.Text(), "play");
}

TEST_F(WidgetTest, GreyHoldsOnlyWhileItIsWantedAndEnabled) {
  SceneObject& object = Box("icon", kLeft).With<UIGray>().Instantiate();
  UIGray& grey = object.Require<UIGray>();
  // An image without a material of its own is drawn in its normal colours.
  const auto isGrey = [&] { return object.Require<Image>().material != nullptr; };
  EXPECT_TRUE(isGrey());
  grey.SetUseGray(false);
  EXPECT_FALSE(isGrey());
  grey.SetUseGray(true);
  EXPECT_TRUE(isGrey());
  // The wish for grey is still set here; disabling the component alone must take the material
  // away.
  grey.SetEnabled(false);
  EXPECT_FALSE(isGrey());
}

TEST_F(WidgetTest, ASwitchEndsOnTheSideItWasLastSentTo) {
  SceneObject& object = Node("switch", Box("handle", kLeft), Node("on")).Instantiate();
  Toogle_com& toggle = object.Add<Toogle_com>();
  toggle.hand = object.Require<Image>("handle");
  toggle.choice = object.Child("on");
  // The second call arrives before this 0.3 second move has run. The wait of 0.5 seconds outlasts
  // the first move, so an old animation that was still alive would show by pulling the handle
  // back.
  toggle.ChangeChoice(false, 0.3f);
  EXPECT_FALSE(toggle.choice->IsActive());
  toggle.ChangeChoice(true, 0);
  RunSeconds(0.5f);
  EXPECT_EQ(object.Child("handle").LocalPosition().x, 45);
  EXPECT_TRUE(toggle.choice->IsActive());
}

TEST_F(WidgetTest, ATickFlipsOnATapAndIsOnAgainWhenItsPopupReopens) {
  Node node =
      Box("trigger", kLeft).With<Button>().Add(Box("tick", kLeft)).With<TriggerforPopu>([](TriggerforPopu& self) {
        self.gou = self.Object().Require<Image>("tick");
        self.btn_trigger = self.Object().Require<Button>();
      });
  TriggerforPopu& tick = ShowInterface(node).Require<TriggerforPopu>("trigger");
  // The tick starts on, so the first tap turns it off. The odd number of taps leaves it off, which
  // makes the reset on reopening visible.
  for (const bool expected : {false, true, false}) {
    TapAt(kLeft.Center());
    EXPECT_EQ(tick.GetTriggerState(), expected);
  }
  tick.Object().SetActive(false);
  tick.Object().SetActive(true);
  EXPECT_TRUE(tick.GetTriggerState());
}

TEST_F(WidgetTest, APopupPopsInAndClosesItselfWhoeverRewiresItsButtons) {
  SceneObject& popup = ShowInterface(Area("popup", {})
                                         .Add(Box("close", kLeft).With<Button>(), Box("ok", kRightOfIt).With<Button>())
                                         .With<Popu_Noad>([](Popu_Noad& self) {
                                           self.close = self.Object().Require<Button>("close");
                                           self.ok = self.Object().Require<Button>("ok");
                                         }))
                           .Child("popup");
  // The tap at the end of the first round closes the popup, so the second round also proves that
  // ShowBox opens it again.
  for (const Rect& button : {kLeft, kRightOfIt}) {
    Easer_Showbox::ShowBox(popup, 0.5f);
    RunSeconds(0.3f);
    // At 0.3 of 0.5 seconds the popup is larger than its final size: the animation overshoots
    // before it settles.
    EXPECT_GT(popup.LocalScale().x, 1);
    RunSeconds(0.3f);
    // Code elsewhere may clear these listeners, so closing must not depend on them.
    for (Button* each : popup.GetAllBelow<Button>()) each->onClick.Clear();
    TapAt(button.Center());
    EXPECT_FALSE(popup.IsActive());
  }
}

TEST_F(WidgetTest, TheColourSliderPicksEverywhereAndMovesItsHandleOnlyNearTheArc) {
  SceneObject& object =
      ShowInterface(Box("slider", {{0, 0}, {400, 400}}).Add(Node("handle").At(100, 0).With<Image>().With<Label>()))
          .Child("slider");
  Picture colors(400, 400, {0, 0, 255});
  // One red pixel in a blue picture as large as the slider: only a touch mapped exactly to (210,
  // 220) can report red.
  colors.At(210, 220) = {255, 0, 0};
  ColorSlider& slider = object.Add<ColorSlider>();
  slider.heatMapImage = std::make_shared<Texture>(colors);
  slider.handleButton = object.Require<Image>("handle");
  slider.showColor = object.Require<Label>("handle");
  // Lets the new component start before the first touch reaches it.
  RunFrames();

  // Returns the handle's angle about the slider's centre, after half a second in which it can
  // reach its place.
  const auto handleAngleAfter = [&](TouchPhase phase, Vec2 point) {
    Input::FeedTouch(0, phase, point);
    RunSeconds(0.5f);
    const Vec3 handle = object.Child("handle").LocalPosition();
    return glm::degrees(std::atan2(handle.y, handle.x));
  };
  // This touch is only about 22 from the centre (200, 200), too far inside the arc, so the colour
  // is picked but the handle stays at 0 degrees.
  EXPECT_EQ(handleAngleAfter(TouchPhase::Began, {210, 220}), 0);
  EXPECT_EQ(slider.showColor->Text(), "SelectColor:RGBA(255, 0, 0, 255)");
  EXPECT_NEAR(handleAngleAfter(TouchPhase::Moved, {300, 300}), 45, 0.01f);
  // The handle's range ends at 150 and -30 degrees. This point lies at about 177 degrees and the
  // next at -90, so each is held at the nearer end.
  EXPECT_NEAR(handleAngleAfter(TouchPhase::Moved, {20, 210}), 150, 0.01f);
  EXPECT_NEAR(handleAngleAfter(TouchPhase::Moved, {200, 20}), -30, 0.01f);
}

}  // namespace
