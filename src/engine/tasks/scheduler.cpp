#include "engine/tasks/scheduler.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/class_name.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/clock.h"

namespace engine {

// A stopped task is only marked: it may be in the middle of a step, so its coroutine goes at the next sweep.
struct RunningTask {
  Task task;
  Ref<Component> owner;
  unsigned ownerDeactivations;
  Scheduler::Kind kind;
  std::string name;

  Wait wait;
  std::int64_t waitFrame = 0;
  double waitEnd = 0;
  bool isStopped = false;

  bool IsRunning() const { return !isStopped && owner && owner->Object().Deactivations() == ownerDeactivations; }
};

namespace {

// Frame times are floats, so a wait that is a whole number of frames may fall short by a rounding error.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<RunningTask>> tasks;

double TimeFor(const Wait& wait) { return wait.kind == Wait::Kind::RealTime ? Clock::RealNow() : Clock::Now(); }

bool IsDue(const RunningTask& running) {
  if (running.wait.kind == Wait::Kind::FrameEnd || running.waitFrame == Clock::Frame()) return false;
  if (running.wait.kind == Wait::Kind::Condition) return running.wait.condition();
  return TimeFor(running.wait) + kTimeTolerance >= running.waitEnd;
}

bool WaitsForFrameEnd(const RunningTask& running) { return running.wait.kind == Wait::Kind::FrameEnd; }

template <class IsReady>
void ResumeIf(RunningTask& running, IsReady isReady) {
  if (!running.IsRunning()) return;
  const Component& owner = *running.owner;
  try {
    if (!isReady(running)) return;
    if (std::optional<Wait> wait = running.task.Step()) {
      running.wait = std::move(*wait);
      running.waitFrame = Clock::Frame();
      running.waitEnd = TimeFor(running.wait) + running.wait.seconds;
      return;
    }
  } catch (...) {
    ReportEscapedFailure(fmt::format("task \"{}\" of {}", running.name, ClassName(typeid(owner))));
  }
  running.isStopped = true;
}

template <class IsReady>
void ResumeAll(IsReady isReady) {
  // Tasks that start during the pass have had their step.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) ResumeIf(*tasks[i], isReady);

  // Ending a coroutine runs destructors, which may start tasks: let go of them only once the list is in order.
  std::vector<std::shared_ptr<RunningTask>> ended;
  std::ranges::remove_copy_if(tasks, std::back_inserter(ended), &RunningTask::IsRunning);
  std::erase_if(tasks, std::not_fn(&RunningTask::IsRunning));
}

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto running = task_.lock();
  return running && running->IsRunning();
}

void TaskHandle::Stop() const {
  if (const auto running = task_.lock()) running->isStopped = true;
}

TaskHandle Scheduler::Start(Component& owner, Kind kind, std::string name, Task task) {
  const SceneObject& object = owner.Object();
  if (owner.IsDestroyed() || !object.IsActiveInScene()) {
    Log::Error("a task cannot start on the inactive object \"{}\"", object.Name());
    return {};
  }
  const auto running =
      std::make_shared<RunningTask>(std::move(task), owner, object.Deactivations(), kind, std::move(name));
  tasks.push_back(running);
  ResumeIf(*running, [](const RunningTask&) { return true; });
  return TaskHandle(running);
}

void Scheduler::Stop(const Component& owner, Kind kind, std::optional<std::string_view> name) {
  for (const auto& running : tasks) {
    if (running->owner == &owner && running->kind == kind && (!name || running->name == *name)) {
      running->isStopped = true;
    }
  }
}

void Scheduler::ResumeDue() { ResumeAll(IsDue); }

void Scheduler::ResumeAtFrameEnd() { ResumeAll(WaitsForFrameEnd); }

void Scheduler::Reset() { const auto ended = std::exchange(tasks, {}); }

}  // namespace engine
