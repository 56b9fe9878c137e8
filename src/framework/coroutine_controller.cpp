/*
 * Runs actions after a delay and drives routines that can be paused or stopped. Run steps the
 * routine by hand and awaits each wait it yields, reading the flags again after every wait.
 */
#include "framework/coroutine_controller.h"

using namespace engine;

namespace Game {
namespace {

Task AfterWaits(Wait wait, int count, Action action) {
  for (; count > 0; --count) co_await wait;
  action();
}

}  // namespace

TaskHandle CoroutineInfo::Start() {
  if (std::exchange(m_Running, true)) return {};
  // Run keeps a share of this object for as long as it loops, so the object must be owned by a
  // shared_ptr, as CreateCoroutine makes it.
  return CoroutineController::Instance().StartTask(Run(shared_from_this()));
}

Task CoroutineInfo::Run(std::shared_ptr<CoroutineInfo> self) {
  while (self->m_Running) {
    if (self->m_Paused) {
      // While paused the routine is not stepped; the flags are looked at once a frame.
      co_await NextFrame();
    } else if (std::optional<Wait> wait = self->m_Coroutine.Step()) {
      co_await *wait;
    } else {
      self->m_Running = false;
    }
  }
  self->onFinished();
}

void CoroutineController::DelayDoAction(float delay, bool realtime, Action action) {
  if (action) StartTask(AfterWaits(realtime ? RealSeconds(delay) : Seconds(delay), 1, std::move(action)));
}

void CoroutineController::DelayFrameDoAction(int frame, bool EndOfFrame, Action action) {
  if (action) StartTask(AfterWaits(EndOfFrame ? engine::EndOfFrame() : NextFrame(), frame, std::move(action)));
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(Task routine) {
  return routine ? std::make_shared<CoroutineInfo>(std::move(routine)) : nullptr;
}

void CoroutineController::OnInit() {
  Object().KeepAcrossScenes();
  Object().HideFromHierarchy();
}

}  // namespace Game
