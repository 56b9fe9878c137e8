/*
 * Checks the life of scene objects and their components: the order of callbacks within a frame,
 * destruction, copying, scene loading, placement and resources. Components, tasks and tweens
 * append a line to one shared list as they run, and the tests compare that list with the order
 * they expect. Destruction comes in two forms, and much depends on the difference: Destroy lets
 * the current frame finish, while DestroyNow acts within the call.
 */
#include "engine/scene/scene.h"

#include "engine/animation/tween.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "engine/tasks/threads.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the whole file and filled in the order of events. A test that compares the full list
// has to drop the lines its own preparation caused.
std::vector<std::string> calls;

// Hands over the list and leaves it empty, so the next expectation sees only what came since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Witness : Component {
  // Reads the name at the time of the call, so the object must still be usable during OnDestroy.
  void Note(std::string what) { calls.push_back(Object().Name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Pointer : Component {
  Ref<SceneObject> inside, outside;
  std::vector<Ref<Pointer>> peers;
};

// Both arguments are taken by value, because the coroutine goes on after the caller's temporaries
// are gone; a reference would dangle after the wait.
Task NoteAfter(Wait wait, std::string what) {
  co_await wait;
  calls.push_back(what);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  SceneObject& parent = SceneObject::Create("parent");
  // The child's witness is added before the parent's. OnFrame and OnLateFrame run in that order,
  // child first, whereas OnFirstFrame reaches the parent first.
  SceneObject::Create("child", &parent).Add<Witness>();
  Witness& witness = parent.Add<Witness>();
  witness.StartTask(NoteAfter(EndOfFrame(), "end of frame"));
  witness.StartTask(NoteAfter(NextFrame(), "task"));
  Tween::Value(parent, 0.0f, 1.0f, 1, [](float) { calls.push_back("tween"); });
  MainThread::Post([] { calls.push_back("posted"); });
  // Only marks the child: it still takes part in the whole frame, and its disable and destroy come
  // after the end-of-frame task.
  parent.Child("child").Destroy();
  // Drops the create and enable lines from the preparation.
  calls.clear();

  runner->RunFrame(kFrameSeconds, [] { calls.push_back("draw"); });

  EXPECT_THAT(calls,
              ElementsAre("posted", "parent first", "child first", "child frame", "parent frame", "task", "tween",
                          "child late", "parent late", "draw", "end of frame", "child disable", "child destroy"));
}

TEST_F(SceneTest, CallbacksFollowActivationAndTheFirstFrameComesOnce) {
  // The witness sits on a child of the inactive root, so not even OnCreate may run before the root
  // is activated.
  SceneObject& root = Node("root", Node("a").With<Witness>()).Inactive().Instantiate();
  RunFrames();
  EXPECT_THAT(TakeCalls(), IsEmpty());

  root.SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a first", "a frame", "a late"));

  // Off and on between two frames gives one disable and one enable, but neither a second create
  // nor a second first frame.
  root.SetActive(false);
  root.SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable", "a frame", "a late"));

  root.Require<Witness>("a").SetEnabled(false);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable"));
}

TEST_F(SceneTest, HandlesReadAsEmptyOnceTheObjectIsDestroyed) {
  const Ref<SceneObject> root = Node("root", Node("child").With<Pointer>()).Instantiate();
  const Ref<Pointer> component = root->Require<Pointer>("child");

  root->Destroy();
  // Destroy has been called, but the handles stay valid until the frame has run.
  EXPECT_TRUE(root && component);
  RunFrames();
  EXPECT_FALSE(root || component);
  EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, AComponentMayDestroyItsObjectOrFailInTheMiddleOfAFrame) {
  struct Suicide : Component {
    void OnFrame() override {
      Object().DestroyNow();
      // Reads the name after DestroyNow, so component and object must stay in memory until the
      // callback returns. The exception is logged and the other components carry on.
      throw std::runtime_error(Object().Name());
    }
  };
  SceneObject::Create("reckless").Add<Suicide>();
  SceneObject::Create("bystander").Add<Witness>();

  RunFrames(2);

  // One failure, not two: the component is gone by the second frame.
  expectedFailures = 1;
  EXPECT_TRUE(WasLogged("reckless"));
  EXPECT_EQ(std::ranges::count(calls, "bystander frame"), 2);
}

// While the tree is being destroyed, Meddler adds an Heir, whose own farewell creates a
// grandchild; that late arrival must be destroyed too. The child that Meddler moves out to the top
// level must live on and get its frame.
TEST_F(SceneTest, AFarewellMayAddToTheDyingTreeOrTakeAnObjectOutOfIt) {
  struct Heir : Component {
    void OnDestroy() override { SceneObject::Create("grandchild", &Object()).Add<Witness>(); }
  };
  struct Meddler : Component {
    void OnDestroy() override {
      Object().Add<Heir>();
      Object().Child("spared").SetParent(nullptr, Keep::Local);
    }
  };
  Node("doomed", Node("spared").With<Witness>()).With<Meddler>().Instantiate().DestroyNow();
  RunFrames();

  EXPECT_THAT(calls, testing::IsSupersetOf({"grandchild destroy", "spared frame"}));
  EXPECT_THAT(calls, testing::Not(testing::Contains("spared destroy")));
}

TEST_F(SceneTest, ATasksLocalsEndBeforeTheMemoryOfItsDestroyedOwner) {
  struct Owner : Component {
    ~Owner() override { calls.push_back("owner"); }
    Task Idle() {
      // A shared pointer runs its deleter even when it holds null, so this notes the moment at
      // which the coroutine's locals are destroyed.
      const std::shared_ptr<void> local(nullptr, [](void*) { calls.push_back("local"); });
      co_await Seconds(10);
    }
  };
  Owner& owner = SceneObject::Create("owner").Add<Owner>();
  // The task is suspended in its ten-second wait when the owner goes. Its locals must end first,
  // as they may refer to the component.
  owner.StartTask(owner.Idle());
  owner.Object().Destroy();
  RunFrames(2);

  EXPECT_THAT(calls, ElementsAre("local", "owner"));
}

TEST_F(SceneTest, ACopyTakesTheLiveStateAndItsInnerHandlesLeadIntoTheCopy) {
  SceneObject& stranger = SceneObject::Create("stranger");
  SceneObject& original = Node("item", Node("icon").At(3, 4).With<Pointer>()).With<Pointer>().Instantiate();
  Pointer& pointer = original.Require<Pointer>();
  // Set after the objects were built, so the copy has to read the live values rather than the
  // description they were made from.
  pointer.inside = original.Child("icon");
  pointer.outside = stranger;
  pointer.peers = {original.Require<Pointer>("icon")};
  original.Child("icon").SetActive(false);

  SceneObject& copy = original.Copy();

  EXPECT_EQ(copy.Name(), "item(Clone)");
  EXPECT_FALSE(copy.Child("icon").IsActive());
  EXPECT_EQ(copy.Child("icon").Rectangle().AnchoredPosition(), Vec2(3, 4));
  // Handles to objects within the copied tree are redirected to their counterparts, also inside a
  // vector. The handle to the stranger keeps its target, and the original's handles are untouched.
  EXPECT_EQ(copy.Require<Pointer>().inside, &copy.Child("icon"));
  EXPECT_EQ(copy.Require<Pointer>().peers.at(0), &copy.Require<Pointer>("icon"));
  EXPECT_EQ(copy.Require<Pointer>().outside, &stranger);
  EXPECT_EQ(Ref(pointer.inside), &original.Child("icon"));
}

TEST_F(SceneTest, ALoadSparesKeptObjectsAndBuildsTheWholeSceneBeforeAnyCallback) {
  struct Seeker : Component {
    // The first node looks for one that comes after it, which succeeds only if the whole scene
    // stands before any OnCreate runs.
    void OnCreate() override { found = Scene::Find("second"); }
    Ref<SceneObject> found;
  };
  const Ref<SceneObject> kept = SceneObject::Create("kept"), lost = SceneObject::Create("lost");
  kept->KeepAcrossScenes();

  Scene::Load(Node("scene", Node("first").With<Seeker>(), Node("second")));

  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(Scene::FindComponent<Seeker>()->found);
}

TEST_F(SceneTest, AChangeOfParentKeepsTheLocalOrTheWorldPlacement) {
  SceneObject& parent = Node("parent").Position({10, 0, 0}).Rotation({0, 90, 0}).Scale(2).Instantiate();
  SceneObject& moved = Node("moved").Position({0, 0, 1}).Instantiate();
  SceneObject& held = Node("held").Position({0, 0, 1}).Instantiate();

  moved.SetParent(&parent, Keep::Local);
  held.SetParent(&parent, Keep::World);

  // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
  // 10, which gives 12.
  EXPECT_THAT(moved.Position(), IsNear(Vec3(12, 0, 0)));
  // The held object keeps its place, turn and scale in the world: one unit ahead of (0, 0, 1) is
  // still (0, 0, 2).
  EXPECT_THAT(held.ToWorld({0, 0, 1}), IsNear(Vec3(0, 0, 2)));
  // The held object is already a child of this parent, so the change would close a loop and is
  // refused.
  EXPECT_THROW(parent.SetParent(&held, Keep::Local), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirParentsSize) {
  SceneObject& panel = Node("panel", Node("bar").Fill(10, 20, 30, 40), Node("corner").Anchor(kTopRight).At(-5, -5))
                           .Size(200, 100)
                           .Instantiate();
  panel.Rectangle().extraSize = {400, 300};

  // The margins are left, bottom, right and top: 400 - 10 - 30 = 360 and 300 - 20 - 40 = 240. The
  // centre moves by half the difference of opposite margins, (10 - 30) / 2 = -10 and (20 - 40) / 2
  // = -10.
  EXPECT_EQ(panel.Child("bar").Rectangle().Size(), Vec2(360, 240));
  EXPECT_EQ(panel.Child("bar").Position(), Vec3(-10, -10, 0));
  // The top right corner lies at (200, 150) from the panel's centre, less 5 each way.
  EXPECT_EQ(panel.Child("corner").Position(), Vec3(195, 145, 0));
}

TEST_F(SceneTest, ResourcesLoadByPathAndNoPathLeavesTheFolder) {
  const TemporaryFolder outside;
  // The file really exists, so the empty results below do not come from a missing file. Resource
  // paths leave out the extension.
  outside.Write("secret.txt", "no");
  resources.Write("Texts/hello.txt", "hi");
  Template::Register("Texts/thing", [] { return Node("thing"); });

  EXPECT_EQ(Assets::Load<Blob>("Texts/hello")->Bytes(), "hi");
  // The path exists but holds another type, which gives an empty result instead of an exception.
  EXPECT_FALSE(Assets::Load<Template>("Texts/hello"));
  EXPECT_THAT(Assets::List("Texts"), ElementsAre("Texts/hello", "Texts/thing"));
  EXPECT_FALSE(Assets::Load((outside / "secret").string()));
  EXPECT_FALSE(Assets::Load("../" + outside.Path().filename().string() + "/secret"));
}

}  // namespace
