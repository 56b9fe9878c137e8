/*
 * Posts one log message by way of two threads on the first frame.
 */
#include "game/scripts/test_loom.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/tasks/threads.h"

using namespace engine;

void testLoom::OnFirstFrame() {
  // The jthread joins when it is destroyed, so the worker's task ends only after the message has
  // been posted.
  Worker::Run([] { const std::jthread greeter([] { MainThread::Post([] { Log::Error("hello!"); }); }); });
}
