/*
 * Tests the window manager through taps, the back key and direct calls. Sheet is a window whose
 * number, layer and mask are template arguments; its hooks append to one shared list, which Heard
 * empties as it returns it, so a check sees only what came since the last one. The fixture
 * registers the root and four sheets as templates before each test, and its helpers show a window
 * or feed input and then let time pass. Diary records the life-cycle hooks, and windows local to a
 * test cover animation and missing templates.
 */
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_manager.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

namespace {

using namespace engine;
using namespace Game::UI;
using testing::ElementsAre;
using testing::IsEmpty;

// Only Heard empties this list, not the fixture, so a test has to read out the notes that it
// causes.
std::vector<std::string> calls;

// What the windows have heard since this was last asked.
std::vector<std::string> Heard() { return std::exchange(calls, {}); }

// Every test window has one button on the left, and one of its own further right.
constexpr Vec2 kSharedButton{100, 100}, kNoButton{500, 1000};
// Centres lie at x 300, 500, 700 and 900 for windows 0 to 3. Buttons reach 50 to each side, so
// they do not overlap.
constexpr Vec2 OwnButton(int number) { return {300 + 200 * number, 100}; }

template <int Number, UIWindowType Layer, UIWindowBgMaskMode Mask = UIWindowBgMaskMode::None>
struct Sheet : BaseWindow {
  // Spells out "sheet 1" and the like at compile time. Adding to '0' gives a digit only for
  // numbers 0 to 9.
  static constexpr char kName[] = {'s', 'h', 'e', 'e', 't', ' ', '0' + Number, 0};
  static constexpr UIResPathAttribute kResPath{kName};

  static Node Build() {
    const auto button = [](std::string name, Vec2 at) { return Box(name, {at - 50.f, at + 50.f}).With<Button>(); };
    // The own button has a canvas of its own, so each sheet brings two sorting orders, 2 and 5,
    // for the manager to rearrange.
    return OwnSorting(Node(kName).Fill(), 2)
        .Add(button("shared", kSharedButton), OwnSorting(button("own", OwnButton(Number)), 5));
  }

  void OnInitProperty(UIWindowProperty& property) override {
    // Only a Fixed sheet sets the last field. The test of the locked window sees such a sheet
    // outlast both HideAllWindow(false) and DestroyAllWindow.
    property = {Layer, Mask, 0.6f, Layer == UIWindowType::Fixed};
  }
  void OnClickCollider(SceneObject& go) override { Note(go.Name()); }
  void OnClickBgMask() override { Note("mask"); }
  void OnAndroidBackDown() override { Note("back"); }
  void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", Number, what)); }
};

using Home = Sheet<0, UIWindowType::Normal>;
using Shop = Sheet<1, UIWindowType::Normal>;
using Dialog = Sheet<2, UIWindowType::Popup, UIWindowBgMaskMode::Black>;
using Bar = Sheet<3, UIWindowType::Fixed>;

// Notes its hooks, with the state that each of them sees.
struct Diary : Home {
  void OnInit() override { Enter("init"); }
  void OnBeforeShow(const WindowContext& data) override { Enter("before show " + (data ? data->name : "-")); }
  void OnShow(const WindowContext&) override { Enter("show"); }
  void OnAfterShow(const WindowContext&) override { Enter("after show"); }
  void OnBeforeHide(const WindowContext&) override { Enter("before hide"); }
  void OnHide(const WindowContext&) override { Enter("hide"); }
  void OnAfterHide(const WindowContext&) override { Enter("after hide"); }
  void OnDestroyWindow() override { calls.push_back("destroy"); }
  // The state is read while the hook runs, so the note shows whether the window already counts as
  // shown or locked at that point.
  void Enter(std::string hook) { calls.push_back(hook + (IsShown() ? ", shown" : "") + (IsLock() ? ", locked" : "")); }
};

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Template::Register("UIPrefabs/UI Root", Root);
    // Diary and Drawer derive from Home and inherit its name, so they are built from its template
    // and need no entry here.
    Register<Home, Shop, Dialog, Bar>();
  }

  static Node Root() { return Node("root", Node("Canvas").With<RootCanvas>().With<Raycaster>()); }

  template <class... Sheets>
  static void Register() {
    (Template::Register(Sheets::kName, Sheets::Build), ...);
  }

  static UIManager& Windows() { return UIManager::Instance(); }

  template <class T>
  T& Show() {
    // The result is dereferenced unchecked, so this is only for windows whose template is
    // registered.
    T& window = *Windows().ShowWindow<T>();
    RunFrames();
    return window;
  }

  void TapAndWait(Vec2 point) {
    TapAt(point);
    // Long enough to outlast the short time after a click in which windows ignore further taps.
    RunSeconds(0.15f);
  }

  void PressBack() {
    // Press and release go into separate frames.
    for (const bool isDown : {true, false}) {
      Input::FeedKey(Key::Back, isDown);
      RunFrames();
    }
  }
};

TEST_F(WindowTest, HooksRunInOrderAndOnlyWhenTheStateChanges) {
  Diary* diary = Windows().ShowWindow<Diary>(UIWindowContextData("first"));
  EXPECT_EQ(Windows().ShowWindow<Diary>(UIWindowContextData("again")), diary);
  // The second call returned the same window and ran no hook, so "again" appears nowhere.
  EXPECT_THAT(Heard(), ElementsAre("init", "before show first", "show, shown, locked", "after show, shown"));
  EXPECT_EQ(diary->Object().Path(), "UI Root/Canvas/NormalRoot/sheet 0(Clone)");

  diary->Hide();
  // The window is already hidden, so this adds no notes, and it leaves the object in place but
  // inactive.
  diary->Close(true);
  EXPECT_THAT(Heard(), ElementsAre("before hide, shown", "hide, shown, locked", "after hide"));
  EXPECT_FALSE(diary->Object().IsActive());

  EXPECT_EQ(Windows().GetWindow<Diary>(false, true), diary);
  // Discards whatever the lookup noted, so that the next check sees the destruction alone.
  Heard();
  diary->Close(false);
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("destroy"));
  EXPECT_EQ(Windows().GetWindow<Diary>(), nullptr);
}

TEST_F(WindowTest, TheWindowShownLastInItsLayerTakesTheTapAndTheBackKey) {
  Home& home = Show<Home>();
  Shop& shop = Show<Shop>();
  Show<Bar>();
  EXPECT_EQ(home.MinPanelDepth(), 100);
  // The built orders 2 and 5 are not kept: the layer starts at 100, and the four canvases of the
  // two windows end at 103.
  EXPECT_EQ(shop.Object().Require<Canvas>("own").sortingOrder, 103);
  TapAndWait(kSharedButton);
  // Shop has no button at this point and no mask, so the tap falls through to Home.
  TapAndWait(OwnButton(0));
  PressBack();
  EXPECT_THAT(Heard(), ElementsAre("1 shared", "0 own", "1 back"));

  home.Hide();
  // Showing Home again puts it above Shop, which now loses both the shared button and the back
  // key.
  Show<Home>();
  TapAndWait(kSharedButton);
  PressBack();
  Windows().HideAllWindow(true);
  PressBack();
  EXPECT_THAT(Heard(), ElementsAre("0 shared", "0 back"));
}

TEST_F(WindowTest, AMaskKeepsTapsFromAllBehindIt) {
  Dialog& dialog = Show<Dialog>();
  Show<Home>();
  EXPECT_EQ(dialog.BgAlphaObj()->color, kBlack.WithAlpha(0.6f));
  // Home was shown later, but the popup layer stays above it. The first two points hit the mask
  // and the third hits the dialog's own shared button, so Home hears nothing until the dialog is
  // hidden.
  for (const Vec2 point : {OwnButton(0), kNoButton, kSharedButton}) TapAndWait(point);
  dialog.Hide();
  TapAndWait(OwnButton(0));
  EXPECT_THAT(Heard(), ElementsAre("2 mask", "2 mask", "2 shared", "0 own"));
}

TEST_F(WindowTest, AClickMakesAllWindowsDeafForAMoment) {
  Show<Home>();
  Show<Shop>();
  TapAt(OwnButton(0));
  // Another window's button, and still ignored: the pause after a click holds for all windows at
  // once.
  TapAt(OwnButton(1));
  EXPECT_THAT(Heard(), ElementsAre("0 own"));
  RunFrames(4);
  TapAt(OwnButton(1));
  EXPECT_THAT(Heard(), ElementsAre("1 own"));
}

TEST_F(WindowTest, ALockedWindowIgnoresTapsAndRequestsButNotHideAll) {
  Dialog& dialog = Show<Dialog>();
  Bar& bar = Show<Bar>();
  dialog.Lock();
  TapAndWait(kSharedButton);
  TapAndWait(kNoButton);
  dialog.Hide([&] { dialog.Note("hidden"); });
  // The bar has a shared button too, so silence means that the locked dialog still covers it. The
  // hide request was dropped along with its callback, or "2 hidden" would be here.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_TRUE(dialog.IsShown());

  // Goes past the lock and clears it; with false the Fixed bar stays shown.
  Windows().HideAllWindow(false);
  EXPECT_FALSE(dialog.IsLock());
  EXPECT_THAT(Windows().GetAllShownWindows(), ElementsAre(&bar));
  Windows().DestroyAllWindow();
  EXPECT_THAT(Windows().AllWindowsDic().Windows(), ElementsAre(&bar));
}

TEST_F(WindowTest, AnAnimatedWindowIsLockedUntilItsAnimationEnds) {
  struct Drawer : Home, IWindowAnimation {
    void EnterAnimation(const WindowContext&, Action done) override { MoveTo(&Object(), {900, 0, 0}, {}, 0.5f, done); }
    void ExitAnimation(const WindowContext&, Action done) override { ScaleTo(&Object(), Vec3(1), {}, 0.5f, done); }
  };
  // A negative delay counts as none, but the window still does not appear within the call itself.
  Windows().ShowWindowDelay<Drawer>(-3);
  EXPECT_FALSE(Windows().IsWindowShown<Drawer>());
  RunSeconds(0.25f);
  const Ref<Drawer> drawer = Windows().GetWindow<Drawer>();
  EXPECT_TRUE(drawer->IsLock());
  // Half of the 0.5 seconds has passed, so x is halfway from 900 to 0. The tolerance leaves room
  // for a few frames.
  EXPECT_NEAR(drawer->Object().LocalPosition().x, 450, 40);
  RunSeconds(0.5f);
  EXPECT_FALSE(drawer->IsLock());

  drawer->DelayDoAction(0.1f, [] { calls.push_back("in time"); });
  // Due after the exit animation has ended and the window is destroyed, so it is dropped, although
  // enough time passes below for it to run.
  drawer->DelayDoAction(1, [] { calls.push_back("too late"); });
  Windows().HideWindowAndDestroy<Drawer>();
  RunSeconds(0.25f);
  EXPECT_TRUE(drawer->Object().IsActive());
  RunSeconds(1);
  EXPECT_FALSE(drawer);
  EXPECT_THAT(Heard(), ElementsAre("in time"));
}

TEST_F(WindowTest, TheScenesOwnRootAndWindowsAreTakenOverAndKept) {
  Scene::Load(Node("scene", Root().Add(Dialog::Build().With<Dialog>())));
  Dialog* dialog = Windows().GetWindow<Dialog>();
  ASSERT_NE(dialog, nullptr);
  // The dialog lay directly under the scene's root and was moved into its layer. The name has no
  // "(Clone)", because the object itself was adopted and not copied.
  EXPECT_EQ(dialog->Object().Path(), "root/Canvas/PopupRoot/sheet 2");
  // Adopted windows are known to the manager but do not count as shown.
  EXPECT_EQ(Windows().GetCurrentTopWindow(), nullptr);

  // Root and dialog survive the change of scene, so showing the dialog next yields the same
  // object.
  Scene::Load(Node("next"));
  EXPECT_EQ(&Show<Dialog>(), dialog);
  EXPECT_EQ(Windows().GetCurrentTopWindow(), dialog);
}

TEST_F(WindowTest, AMissingTemplateIsLoggedAndAMissingRootThrows) {
  EXPECT_EQ((Windows().ShowWindow<Sheet<9, UIWindowType::Top>>()), nullptr);
  EXPECT_TRUE(WasLogged("prefabPath = sheet 9"));
  struct Nameless : BaseWindow {
    void OnInitProperty(UIWindowProperty&) override {}
  };
  EXPECT_EQ(Windows().ShowWindow<Nameless>(), nullptr);
  EXPECT_TRUE(WasLogged("can't get windowPrefabPath from Attribute!"));
  // Drops the root template that SetUp registered, so the manager finds no root to build on.
  Restart();
  EXPECT_THROW(Windows(), std::logic_error);
}

}  // namespace
