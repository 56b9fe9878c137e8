/*
 * Derives a timer's elapsed time from the clock and a start time instead of summing frames. A new
 * timer waits in a second list until the manager's next pass, which takes it in, updates the
 * timers in turn and then drops those that are done.
 */
#include "framework/utilities/timer.h"

#include "engine/tasks/clock.h"

using namespace engine;

namespace GameTool {

std::shared_ptr<Timer> Timer::Register(float duration, Action onComplete, UpdateHandler onUpdate, bool isLooped,
                                       bool useRealTime, Component* autoDestroyOwner) {
  const std::shared_ptr<Timer> timer(new Timer);
  timer->duration_ = duration;
  timer->_onComplete = std::move(onComplete);
  timer->_onUpdate = std::move(onUpdate);
  timer->isLooped = isLooped;
  timer->usesRealTime_ = useRealTime;
  timer->_autoDestroyOwner = autoDestroyOwner;
  // Once the owner is destroyed its Ref reads as null, just as if none had been given, so this
  // flag tells the two apart.
  timer->_hasAutoDestroyOwner = autoDestroyOwner != nullptr;
  timer->_startTime = timer->_lastUpdateTime = timer->GetWorldTime();
  TimerManager::Instance().RegisterTimer(timer);
  return timer;
}

void Timer::CancelAllRegisteredTimers() {
  if (TimerManager* manager = TimerManager::InstanceNotAutoCreate()) manager->CancelAllTimers();
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Cancel();
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Pause();
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
  if (timer) timer->Resume();
}

void Timer::Cancel() {
  if (isDone()) return;
  // Read before the pause mark is cleared: a timer paused at 2 seconds must freeze at 2, not at
  // what the clock has reached since.
  _timeElapsedBeforeCancel = GetTimeElapsed();
  _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
  if (!isPaused() && !isDone()) _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
  if (!isDone()) _timeElapsedBeforePause.reset();
}

float Timer::GetTimeElapsed() const {
  if (isCancelled()) return *_timeElapsedBeforeCancel;
  if (isPaused()) return *_timeElapsedBeforePause;
  if (isCompleted_ || GetWorldTime() >= GetFireTime()) return duration_;
  return static_cast<float>(GetWorldTime() - _startTime);
}

double Timer::GetWorldTime() const { return usesRealTime_ ? Clock::RealNow() : Clock::Now(); }

void Timer::Update() {
  if (isDone()) return;
  // Moves the start along with the clock. A 5-second timer started at 10 and paused over the
  // updates from 12 to 20 gets a start of 18 and fires at 23.
  if (isPaused()) _startTime += GetTimeDelta();
  _lastUpdateTime = GetWorldTime();
  if (isPaused()) return;

  // The elapsed time is capped at the duration, so a late frame does not report more than that.
  if (_onUpdate) _onUpdate(GetTimeElapsed());
  if (GetWorldTime() < GetFireTime()) return;
  if (_onComplete) _onComplete();
  if (isLooped) {
    _startTime = GetWorldTime();
  } else {
    isCompleted_ = true;
  }
}

void Timer::TimerManager::CancelAllTimers() {
  for (const auto& timer : _timers) timer->Cancel();
  _timers.clear();
  _timersToAdd.clear();
}

void Timer::TimerManager::UpdateAllTimers() {
  // A timer registered by a callback lands in _timersToAdd, so it waits for the next pass.
  _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
  _timersToAdd.clear();
  // By index, and each held meanwhile, because a callback may cancel all timers.
  for (size_t i = 0; i < _timers.size(); ++i) std::shared_ptr(_timers[i])->Update();
  std::erase_if(_timers, std::mem_fn(&Timer::isDone));
}

}  // namespace GameTool
