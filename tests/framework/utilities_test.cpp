/*
 * Exercises four utilities: a queue that carries actions to the main thread, timers, context data
 * with string keys, and file reading and writing. Queue and timer tests hand in callbacks, run
 * frames or seconds, and then look at what the callbacks recorded. File tests work in the
 * fixture's resource folder and also check what was logged, while context data is tested without
 * the engine.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/tasks/clock.h"
#include "framework/utilities/context_data.h"
#include "framework/utilities/file_helper.h"
#include "framework/utilities/main_loop.h"
#include "framework/utilities/path_mark.h"
#include "framework/utilities/timer.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Game;
using namespace std::string_literals;
using GameTool::Timer;
using Loop::MainLoop;
using testing::ElementsAre;

using MainLoopTest = EngineTest;
using TimerTest = EngineTest;
using FileHelperTest = EngineTest;

TEST_F(MainLoopTest, ActionsFromSeveralThreadsAllRunOnTheMainOneInEachSendersOrder) {
  constexpr int kSenders = 4, kActions = 500;
  // Called before a sender starts, so that no sender is the first to ask for the instance.
  MainLoop::instance();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> next(kSenders);
  std::atomic<int> sending = kSenders;

  // Declared after the data that the threads capture, so it is destroyed first and joins them
  // while that data still exists.
  std::vector<std::jthread> senders;
  for (int sender = 0; sender < kSenders; ++sender) {
    senders.emplace_back([&, sender] {
      for (int i = 0; i < kActions; ++i) {
        MainLoop::DispatchMainQueue([&, sender, i] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          // Needs no lock, because only actions on the main thread touch it. Order is checked for
          // each sender alone; how the senders interleave is left open.
          EXPECT_EQ(next[sender]++, i);
        });
      }
      // Counted down after the last post, so once the main thread reads 0 every action is in the
      // queue.
      --sending;
    });
  }
  while (sending > 0) RunFrames();
  // Takes in actions that were posted after the loop's last pass but before its final check.
  RunFrames();
  EXPECT_THAT(next, testing::Each(kActions));
}

TEST_F(MainLoopTest, APassOutlivesAFailureAndTakesInWhatItsActionsPost) {
  std::vector<int> ran;
  // The inner action joins the queue behind the three posted below, so 2 comes after 1, yet both
  // run within the one RunFrames call.
  MainLoop::DispatchMainQueue([&] { MainLoop::DispatchMainQueue([&] { ran.push_back(2); }); });
  MainLoop::DispatchMainQueue([] { throw std::runtime_error("broken"); });
  MainLoop::DispatchMainQueue(nullptr);
  MainLoop::DispatchMainQueue([&] { ran.push_back(1); });
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  // The thrown error is the one failure to expect; the null action adds none.
  expectedFailures = 1;
}

TEST_F(TimerTest, APauseDoesNotCountAndACancelledTimerStandsStill) {
  int ends = 0;
  const auto paused = Timer::Register(1, [&] { ++ends; });
  const auto cancelled = Timer::Register(1, [&] { ++ends; });
  RunSeconds(0.5f);
  paused->Pause();
  cancelled->Cancel();
  RunSeconds(2);
  paused->Resume();
  RunSeconds(0.4f);
  // 0.5 seconds before the pause and 0.4 after it make 0.9; the two seconds between do not count.
  EXPECT_NEAR(paused->GetRatioComplete(), 0.9f, 0.01f);
  EXPECT_NEAR(cancelled->GetTimeElapsed(), 0.5f, 0.01f);
  EXPECT_EQ(ends, 0);
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, ALoopInRealTimeGoesOnUntilItsOwnerIsDestroyed) {
  // Game time stands still from here on, so only a timer in real time can advance.
  Clock::SetScale(0);
  int rounds = 0;
  PathMark& owner = SceneObject::Create("owner").Add<PathMark>();
  const auto loop = GameTool::TimerExtensions::AttachTimer(owner, 0.3f, [&] { ++rounds; }, {}, true, true);
  const auto inGameTime = Timer::Register(0.3f, {});
  RunSeconds(1);
  owner.DestroyNow();
  RunSeconds(1);
  // One second holds three full rounds of 0.3, and the second after the owner's end adds none.
  EXPECT_EQ(rounds, 3);
  EXPECT_TRUE(loop->isDone());
  EXPECT_FALSE(inGameTime->isDone());
}

TEST_F(TimerTest, OneOfNoDurationEndsInTheNextFrameAndMayCancelAllOthers) {
  std::vector<float> updates;
  // Its end action cancels the other timer, which is due in the same frame but was registered
  // later, so that one never reaches FAIL.
  const auto instant =
      Timer::Register(0, Timer::CancelAllRegisteredTimers, [&](float elapsed) { updates.push_back(elapsed); });
  const auto other = Timer::Register(0, [] { FAIL(); });
  // Already complete before a frame has run: a duration of 0 counts as fully elapsed.
  EXPECT_EQ(instant->GetRatioComplete(), 1);
  RunFrames(2);
  EXPECT_THAT(updates, ElementsAre(0));
  EXPECT_TRUE(other->isCancelled());
}

TEST(ContextDataTest, EmptyKeysAndActionsAreIgnored) {
  BaseContextData context("name", 7, {{"", 1}, {"lives", 2}, {"coins", 3}});
  context.Add("lives", 4);
  context.Remove("coins");
  context.AddAction("nothing", nullptr);
  context.AddAction("cheer", [] {});
  // The empty key was never taken in, coins was removed, and the second lives replaced the first,
  // which leaves one entry.
  EXPECT_EQ(std::ranges::distance(context), 1);
  EXPECT_EQ(std::any_cast<int>(context["lives"]), 4);
  EXPECT_FALSE(context["coins"].has_value() || context.ContainsActionKey("nothing"));
  EXPECT_TRUE(context.GetAction("cheer"));
}

TEST_F(FileHelperTest, TextIsReadInTheEncodingThatItsMarkNames) {
  // The letter é without a mark, then with the marks of UTF-8, UTF-16 in both byte orders, and
  // little-endian UTF-32. The last mark begins with the same two bytes as little-endian UTF-16, so
  // the longer one has to be tried first. The s suffix keeps the zero bytes inside the strings.
  for (const std::string& bytes :
       {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s, "\xFF\xFE\0\0\xE9\0\0\0"s}) {
    const std::string file = resources.Write("note.txt", bytes);
    EXPECT_EQ(FileHelper::ReadText(file, FileHelper::LoadType::IO), "é");
    EXPECT_EQ(FileHelper::ReadBytes(file, FileHelper::LoadType::IO), bytes);
  }
}

TEST_F(FileHelperTest, OnlyAFileThatFailsIsWarnedOf) {
  EXPECT_TRUE(FileHelper::WriteText("hello", (resources / "note.txt").string()));
  // Empty text is refused without a warning and leaves the file as it was, since hello is read
  // back next.
  EXPECT_FALSE(FileHelper::WriteText("", (resources / "note.txt").string()));
  EXPECT_EQ(FileHelper::ReadText("note", FileHelper::LoadType::Resource), "hello");
  EXPECT_FALSE(FileHelper::ReadText("missing", FileHelper::LoadType::Resource));
  EXPECT_FALSE(WasLogged("FileLoader"));

  EXPECT_FALSE(FileHelper::ReadText("missing", FileHelper::LoadType::IO));
  // A missing folder is not created; the write fails and is logged.
  EXPECT_FALSE(FileHelper::WriteText("hello", (resources / "no folder/note.txt").string()));
  EXPECT_TRUE(WasLogged("FileLoader : ReadText() failed! filePath = missing, loadType = IO"));
  EXPECT_TRUE(WasLogged("FileLoader : WriteText() failed!"));
}

}  // namespace
