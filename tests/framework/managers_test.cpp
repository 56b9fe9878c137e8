// The singleton bases and the delays.

#include <stdexcept>

#include "engine/scene/node.h"
#include "framework/coroutine_controller.h"
#include "framework/scripted_singleton.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Game;
using testing::ElementsAre;

using SingletonTest = EngineTest;
using DelayTest = EngineTest;

struct Weather : VendraSingleton<Weather> {
  void OnInit() override { ++setUps; }
  // Kept outside the instance so that the count goes on when a new manager replaces one that has
  // gone.
  static inline int setUps = 0;
};

TEST_F(SingletonTest, AManagerIsMadeOnFirstUseAndAnewAfterItsSceneHasGone) {
  EXPECT_EQ(Weather::InstanceNotAutoCreate(), nullptr);
  EXPECT_THAT(Weather::Instance().Object().Name(), testing::EndsWith("Weather]"));
  Weather::Instance();
  EXPECT_EQ(Weather::setUps, 1);

  Scene::Load(Node("next"));
  // The load has destroyed the manager, and asking in this way does not make another.
  EXPECT_EQ(Weather::InstanceNotAutoCreate(), nullptr);
  Weather::Instance();
  EXPECT_EQ(Weather::setUps, 2);
}

TEST_F(SingletonTest, AManagerOfTheSceneIsSetUpOnceAlsoWhenAskedForBeforeItsTurn) {
  struct Impatient : Component {
    // "early" comes before "sky" in the tree, so this asks for the manager before its turn.
    // Instance has to find the one in the scene rather than make its own.
    void OnCreate() override { Weather::Instance(); }
  };
  Scene::Load(Node("scene", Node("early").With<Impatient>(),
                   Node("sky").With<Weather>([](Weather& weather) { weather.DontDes = true; }),
                   Node("spare").With<Weather>()));
  EXPECT_EQ(Weather::Instance().Object().Name(), "sky");
  EXPECT_EQ(Weather::setUps, 1);

  Scene::Load(Node("next"));
  // DontDes has carried "sky" over the load that removes an ordinary manager.
  EXPECT_EQ(Weather::Instance().Object().Name(), "sky");
}

TEST_F(SingletonTest, AFailedSetUpReachesTheFirstCallerOnly) {
  struct Plain : Singleton<Plain> {
    void OnInit() override { throw std::runtime_error("broken"); }
  };
  EXPECT_THROW(Plain::Instance(), std::runtime_error);
  // The instance stays registered after the failure and OnInit is not run again, or this call
  // would throw as well.
  EXPECT_EQ(&Plain::Instance(), Plain::InstanceNotAutoCreate());
}

TEST_F(SingletonTest, AScriptedOneRemovesItsDuplicatesAndStaysDestroyed) {
  struct Radio : ScriptedSingleton<Radio> {};
  Scene::Load(Node("scene", Node("first").With<Radio>(), Node("second").With<Radio>()));
  RunFrames();
  EXPECT_EQ(Radio::Instance()->Object().Name(), "first");
  // The duplicate loses its component while its object stays in the scene.
  EXPECT_EQ(Scene::Find("second")->Get<Radio>(), nullptr);

  Scene::Find("first")->DestroyNow();
  // This Instance returns a pointer and makes nothing on demand, so it is null from now on.
  EXPECT_EQ(Radio::Instance(), nullptr);
}

TEST_F(DelayTest, DelaysGoByTheirOwnClocksAndSurviveASceneLoad) {
  std::vector<std::string> done;
  // The action copies the name, because the parameter is gone by the time a delay ends. It refers
  // to the list, which has to outlive the actions.
  const auto note = [&](std::string name) -> Action { return [&done, name] { done.push_back(name); }; };
  CoroutineController& delays = CoroutineController::Instance();
  Clock::SetScale(0);
  delays.DelayDoAction(0.1f, note("game time"));
  delays.DelayDoAction(0.1f, true, note("real time"));
  delays.DelayFrameDoAction(2, note("two frames"));
  delays.DelayDoAction(-1, note("next frame"));
  // Zero frames run the action inside the call, whereas the negative time above waits for the next
  // frame.
  delays.DelayFrameDoAction(0, note("at once"));
  EXPECT_THAT(done, ElementsAre("at once"));

  Scene::Load(Node("next"));
  RunSeconds(1);
  // At scale 0 the game clock stands still, so "game time" is missing even after a second. The
  // other delays ran to their end although the scene was replaced meanwhile.
  EXPECT_THAT(done, ElementsAre("at once", "next frame", "two frames", "real time"));
  Clock::SetScale(1);
  RunSeconds(0.2f);
  EXPECT_EQ(done.back(), "game time");
}

Task CountFrames(int* frames) {
  // Counts before the first wait, so starting the routine already makes 1. The routine keeps the
  // bare pointer, and the number must outlive it.
  for (;; co_await NextFrame()) ++*frames;
}

TEST_F(DelayTest, ARoutineCanBePausedAndStopped) {
  int frames = 0, ends = 0;
  const auto routine = CoroutineController::CreateCoroutine(CountFrames(&frames));
  routine->onFinished.Add([&] { ++ends; });
  routine->Start();
  // A second Start yields a handle that is not running and adds no second count.
  EXPECT_FALSE(routine->Start().IsRunning());
  routine->Pause();
  RunFrames(5);
  routine->Unpause();
  RunFrames(2);
  routine->Stop();
  RunFrames(5);
  // One from the start and two after Unpause; the frames while paused or after Stop add nothing.
  EXPECT_EQ(frames, 3);
  // Stop reports the end too, though the loop has none of its own.
  EXPECT_EQ(ends, 1);
}

}  // namespace
