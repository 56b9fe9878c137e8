/*
 * Checks coroutine tasks, delayed calls, the clock and events. A counter component serves as
 * owner: its tasks raise a step count around their waits, and the tests run a number of frames and
 * compare the count. Tasks belong to the component that started them, so deactivating or
 * destroying its object ends them.
 */
#include "engine/scene/scene_object.h"
#include "engine/tasks/clock.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Counter : Component {
  Task Count(Wait wait) {
    for (;;) {
      // Counts before it waits, so the first step happens inside StartTask. With stopAt at -1 the
      // count never matches; otherwise the task stops itself while it is still running.
      if (++steps == stopAt) StopTask("count");
      co_await wait;
    }
  }

  Task Twice() {
    // Each inner task takes one frame, so the exception comes in the second.
    co_await Once();
    co_await Once();
    throw std::runtime_error("after both");
  }

  Task Once() {
    co_await NextFrame();
    ++steps;
  }

  int steps = 0;
  int stopAt = -1;
};

class TaskTest : public EngineTest {
 protected:
  Counter& NewCounter() { return SceneObject::Create("counter").Add<Counter>(); }
};

TEST_F(TaskTest, TheFirstStepRunsInsideTheStartAndWaitsCountTheRightTime) {
  Counter &game = NewCounter(), &real = NewCounter();
  game.StartTask(game.Count(Seconds(0.05f)));
  real.StartTask(real.Count(RealSeconds(0.05f)));
  EXPECT_EQ(game.steps, 1);

  RunFrames(6);
  // One step at the start and one for each wait that has run out: two in six frames.
  EXPECT_EQ(game.steps, 3);

  Clock::SetScale(0);
  RunFrames(6);
  EXPECT_EQ(game.steps, 3);
  // At scale 0 game time stands still while real time adds two more steps, 3 + 2 = 5.
  EXPECT_EQ(real.steps, 5);
}

TEST_F(TaskTest, ALongFrameIsCappedInGameTimeOnly) {
  runner->RunFrame(3);
  EXPECT_FLOAT_EQ(Clock::Delta(), 0.08f);
  EXPECT_DOUBLE_EQ(Clock::RealNow(), 3);
}

TEST_F(TaskTest, WhatEndsATaskAndWhatDoesNot) {
  const struct {
    const char* name;
    void (*act)(Counter&);
    bool ends;
  } cases[] = {
      {"its name", [](Counter& c) { c.StopTask("count"); }, true},
      {"itself", [](Counter& c) { c.stopAt = 2; }, true},
      {"a moment's deactivation", [](Counter& c) { c.Object().SetActive(false), c.Object().SetActive(true); }, true},
      {"destruction", [](Counter& c) { c.Object().Destroy(); }, true},
      {"another name", [](Counter& c) { c.StopTask("other"); }, false},
      {"disabling", [](Counter& c) { c.SetEnabled(false); }, false},
      {"cancelled calls", [](Counter& c) { c.CancelAllCalls(); }, false},
  };
  for (const auto& [name, act, ends] : cases) {
    Counter& counter = NewCounter();
    const TaskHandle task = counter.StartTask("count", counter.Count(NextFrame()));
    // Acts after the first step, while the task is waiting for the next frame.
    act(counter);
    RunFrames(3);
    EXPECT_EQ(task.IsRunning(), !ends) << name;
  }
}

TEST_F(TaskTest, InnerTasksRunInPlaceAndAFailureEndsOnlyItsTask) {
  Counter& counter = NewCounter();
  counter.StartTask(counter.Twice());
  counter.CallLater("later", 0.1f, [&] { counter.steps += 10; });
  counter.CallLater("never", 0.1f, [&] { counter.steps += 100; });
  counter.CancelCall("never");

  RunFrames(2);
  EXPECT_EQ(counter.steps, 2);
  EXPECT_TRUE(WasLogged("after both"));
  RunFrames(10);
  // The failed task left 2, and the delayed call still adds its 10. The cancelled call would have
  // made it 112.
  EXPECT_EQ(counter.steps, 12);
  expectedFailures = 1;
}

TEST_F(TaskTest, AnEventCallsInOrderAndPassesOverDestroyedOwners) {
  Event<int()> event;
  Counter& owner = NewCounter();
  event.Add([] { return 1; });
  const HandlerId last = event.Add([] { return 2; });
  event.Add(&owner, [] { return 3; });
  // The event returns the result of the last handler called, which reveals who was last in line:
  // 3, then 2 once the owner is destroyed, then 1 after the removal.
  EXPECT_EQ(event(), 3);

  owner.Object().DestroyNow();
  EXPECT_EQ(event(), 2);
  event.Remove(last);
  EXPECT_EQ(event(), 1);
}

}  // namespace
