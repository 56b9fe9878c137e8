#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "framework/singleton.h"

namespace Game {

// A task that can be paused, resumed and stopped from outside, and that reports its end.
// Each of these takes effect once the wait that the routine is in has passed.
class CoroutineInfo : public std::enable_shared_from_this<CoroutineInfo> {
 public:
  using FinishedDelegate = void();

  explicit CoroutineInfo(engine::Task routine) : m_Coroutine(std::move(routine)) {}

  // Does nothing while it runs. After a stop it goes on where it was: the routine is not rewound.
  engine::TaskHandle Start();
  void Pause() { m_Paused = true; }
  void Unpause() { m_Paused = false; }
  void Stop() { m_Running = m_Paused = false; }

  bool isRunning() const { return m_Running; }
  bool isPaused() const { return m_Paused; }

  // Raised when the routine has ended or was stopped.
  engine::Event<FinishedDelegate> onFinished;

 private:
  static engine::Task Run(std::shared_ptr<CoroutineInfo> self);

  engine::Task m_Coroutine;
  bool m_Running = false;
  bool m_Paused = false;
};

// Hosts the delays that belong to no object. They survive scene loads and cannot be cancelled, so an action must
// reach objects through Refs.
class CoroutineController : public VendraSingleton<CoroutineController> {
 public:
  // The action never runs inside the call.
  void DelayDoAction(float delay, engine::Action action) { DelayDoAction(delay, false, std::move(action)); }
  void DelayDoAction(float delay, bool realtime, engine::Action action);

  // With no frame to wait, the action runs inside the call.
  void DelayFrameDoAction(int frame, engine::Action action) { DelayFrameDoAction(frame, false, std::move(action)); }
  void DelayFrameDoAction(int frame, bool EndOfFrame, engine::Action action);

  // Null for an empty routine.
  static std::shared_ptr<CoroutineInfo> CreateCoroutine(engine::Task routine);

 private:
  void OnInit() override;
};

}  // namespace Game
