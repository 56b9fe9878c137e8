/*
 * Runs the game's small scripts on bare scene objects, without the game around them. Input is fed
 * as touches and taps, time passes by running frames, and the outcome is read from the components,
 * from the log, or from the address that the platform was asked to open.
 */
#include "engine/ui/button.h"
#include "game/scripts/behavior_helper.h"
#include "game/scripts/email_manager.h"
#include "game/scripts/fps.h"
#include "game/scripts/my_input_module.h"
#include "game/scripts/rotate.h"
#include "game/scripts/test.h"
#include "game/scripts/test_loom.h"
#include "services/java/java_side.h"
#include "support/engine_test.h"
#include "support/interface_nodes.h"

using namespace engine;
using testing::StartsWith;

namespace {

constexpr Rect kCorner{{0, 0}, {400, 400}};

// Records what reaches it. A press and a click are kept apart because a drag may end the one
// without causing the other.
struct Pressable : Component, PointerDownHandler, PointerUpHandler, ClickHandler {
  void OnPointerDown(PointerEvent&) override { isHeld = true; }
  void OnPointerUp(PointerEvent&) override { isHeld = false; }
  void OnClick(PointerEvent&) override { wasClicked = true; }

  bool isHeld = false;
  bool wasClicked = false;
};

class ScriptsTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override {
    // Keeps the address in the test, so that nothing is opened on the machine that runs it.
    platform.openAddress = [this](const std::string& address) { opened = address; };
  }

  std::string opened;
};

TEST_F(ScriptsTest, UnderMyInputModuleADraggedListKeepsItsItemPressedWithoutClickingIt) {
  SceneObject& root =
      ShowInterface(Scroller("list", kCorner, {400, 900}, Box("item", {{0, 0}, {400, 900}}).With<Pressable>()));
  root.Add<MyInputModule>();
  const Pressable& item = root.Require<Pressable>("list/content/item");
  Input::FeedTouch(7, TouchPhase::Began, {200, 100});
  // The content is 900 high in a window of 400, so it has room to scroll. The finger goes from 100
  // over 150 to 200, far enough to drag the list, and the item must nevertheless stay pressed.
  for (const float y : {150, 200}) {
    Input::FeedTouch(7, TouchPhase::Moved, {200, y});
    RunFrames(2);
  }
  EXPECT_GT(root.Child("list/content").Rectangle().AnchoredPosition().y, 0);
  EXPECT_TRUE(item.isHeld);
  // The argument counts touches and is not the finger's id: finger 7 is found under 0.
  EXPECT_EQ(MyInputModule::instance->GetCurrenObj(0), &item.Object());
  EXPECT_EQ(MyInputModule::instance->GetCurrenObj(1), nullptr);

  Input::FeedTouch(7, TouchPhase::Ended, {200, 200});
  RunFrames();
  EXPECT_FALSE(item.isHeld);
  EXPECT_FALSE(item.wasClicked);
}

TEST_F(ScriptsTest, FeedbackOpensAMailAndTheStoreItsPage) {
  services::RegisterJavaSide();
  EmailManager& manager = ShowInterface(Box("email", kCorner).With<Button>()).Add<EmailManager>();
  manager.emailaddres = "us@orvella.example";
  TapAt(kCorner.Center());
  EXPECT_EQ(opened,
            "mailto:us@orvella.example?subject=Orvella&body=" + EmailManager::MyEscapeURL("邮件预设内容") + "Orvella");
  // A space becomes %20, not a plus, and a plus is escaped itself. Case is ignored because hex
  // digits may be written either way.
  EXPECT_THAT(EmailManager::MyEscapeURL("a b+c"), testing::StrCaseEq("a%20b%2Bc"));

  manager.SendEmail();
  // Sending by call builds another mail than the tap did, to the same address.
  EXPECT_THAT(opened, testing::AllOf(StartsWith("mailto:us@orvella.example?"), testing::HasSubstr("USERFEED")));
  manager.openAPPinMarket();
  EXPECT_THAT(opened, testing::EndsWith("details?id=glint.mosaic.cube.hue.fill.game"));
}

TEST_F(ScriptsTest, ADisableHandlerMayRemoveItself) {
  BehaviorHelper& helper = SceneObject::Create("watched").Add<BehaviorHelper>();
  std::string senders;
  // The id is captured by reference, as it is assigned only after the handler has been handed
  // over. The handler runs later, when the id is known.
  HandlerId id = helper.AddOnDisableHandler([&](SceneObject& sender) {
    senders += sender.Name();
    helper.RemoveOnDisableHandler(id);
  });
  // Disables the object twice. The name is noted once, so the handler was gone by the second time,
  // and removing it in the middle of its own call did no harm.
  for (const bool active : {false, true, false}) helper.Object().SetActive(active);
  EXPECT_EQ(senders, "watched");
}

TEST_F(ScriptsTest, OneObjectSpinsAndAnotherCirclesWhereItsTargetFirstStood) {
  SceneObject& top = Node("top").Position({1, 0, 0}).Rotation({30, 0, 0}).With<Rotate>().Instantiate();
  SceneObject& moon = Node("moon").Position({1, 0, 2}).Instantiate();
  auto& orbit = moon.Add<RotateAround>();
  orbit.Target = top;
  orbit.Speed = 100;
  RunSeconds(0.4f);
  // The target jumps away in mid-orbit. At 100 degrees a second the 0.9 seconds make a quarter
  // turn: from (1, 0, 2) around (1, 0, 0), at radius 2, the moon comes to (3, 0, 0). Had it
  // followed the target, it would be far from there.
  top.SetPosition(Vec3(9));
  RunSeconds(0.5f);
  EXPECT_LT(glm::distance(ToEuler(top.Rotation()), Vec3(30, 90, 0)), 4);
  EXPECT_LT(glm::distance(moon.Position(), Vec3(3, 0, 0)), 0.15f);
}

TEST_F(ScriptsTest, TheDiagnosticToolsRun) {
  // Inside a fixture plain Test means the base class testing::Test, so the script needs the
  // leading colons.
  SceneObject& tools = Node("tools").With<FPS>().With<testLoom>().With<::Test>().Instantiate();
  SceneObject& target = Node("target").Position({3, 0, 0}).Instantiate();
  tools.Require<::Test>().target = target;
  Drag({100, 100}, {200, 100});
  RunSeconds(1);
  EXPECT_THAT(tools.Require<FPS>().Reading(), testing::MatchesRegex("FPS: 6[02]\\.0"));
  EXPECT_TRUE(WasLogged("hello!"));
  EXPECT_GT(glm::distance(target.Forward(), kForward), 0.1f);
}

}  // namespace
