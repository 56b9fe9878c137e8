#pragma once

#include "engine/core/event.h"

namespace engine {

// The way back to the main thread.
class MainThread {
 public:
  // Any thread may post. The action runs early in the next frame, after those posted before it.
  static void Post(Action action);

 private:
  friend class Engine;
  static void RunPosted();
  static void Reset();
};

// One background thread that runs jobs in order. A job must not touch the scene: it posts its result instead.
class Worker {
 public:
  static void Run(Action job);

  // Blocks until every job has ended, so that frames that run faster than real time do not outrun the work.
  static void WaitUntilIdle();

 private:
  friend class Engine;
  // Lets the running job end and drops those that have not begun.
  static void Shutdown();
};

}  // namespace engine
