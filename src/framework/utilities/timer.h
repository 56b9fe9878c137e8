#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/singleton.h"

namespace GameTool {

// Calls back after a time, once or again and again. It can be paused and cancelled, and runs on whether or not
// anyone keeps hold of it. All times are in seconds.
class Timer {
 public:
  class TimerManager;
  // Gets the time that has passed, once per frame.
  using UpdateHandler = std::function<void(float)>;

  // The timer is first advanced in the manager's next frame. It ends with its owner, if it is given one.
  static std::shared_ptr<Timer> Register(float duration, engine::Action onComplete, UpdateHandler onUpdate = {},
                                         bool isLooped = false, bool useRealTime = false,
                                         engine::Component* autoDestroyOwner = nullptr);

  static void CancelAllRegisteredTimers();

  // These accept null.
  static void Cancel(const std::shared_ptr<Timer>& timer);
  static void Pause(const std::shared_ptr<Timer>& timer);
  static void Resume(const std::shared_ptr<Timer>& timer);

  void Cancel();
  void Pause();
  void Resume();

  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return duration_ - GetTimeElapsed(); }
  // 1 for a timer of no duration.
  float GetRatioComplete() const { return duration_ == 0 ? 1 : GetTimeElapsed() / duration_; }
  float GetRatioRemaining() const { return 1 - GetRatioComplete(); }

  float duration() const { return duration_; }
  bool usesRealTime() const { return usesRealTime_; }
  bool isCompleted() const { return isCompleted_; }
  bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
  bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
  bool isOwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }
  bool isDone() const { return isCompleted_ || isCancelled() || isOwnerDestroyed(); }

  bool isLooped = false;

 private:
  Timer() = default;

  double GetWorldTime() const;
  double GetFireTime() const { return _startTime + duration_; }
  double GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }
  void Update();

  float duration_ = 0;
  bool usesRealTime_ = false;
  bool isCompleted_ = false;
  engine::Action _onComplete;
  UpdateHandler _onUpdate;
  double _startTime = 0;
  double _lastUpdateTime = 0;
  std::optional<float> _timeElapsedBeforeCancel;
  std::optional<float> _timeElapsedBeforePause;
  engine::Ref<engine::Component> _autoDestroyOwner;
  bool _hasAutoDestroyOwner = false;
};

// Advances every timer once per frame, in the order of their registration.
class Timer::TimerManager : public Game::VendraSingleton<TimerManager> {
 public:
  void RegisterTimer(std::shared_ptr<Timer> timer) { _timersToAdd.push_back(std::move(timer)); }
  // Timers that have not been advanced yet are dropped without being cancelled.
  void CancelAllTimers();

 private:
  void OnInit() override { Object().KeepAcrossScenes(); }
  void OnFrame() override { UpdateAllTimers(); }
  void UpdateAllTimers();

  std::vector<std::shared_ptr<Timer>> _timers;
  std::vector<std::shared_ptr<Timer>> _timersToAdd;
};

struct TimerExtensions {
  // A timer that ends with the component.
  static std::shared_ptr<Timer> AttachTimer(engine::Component& component, float duration, engine::Action onComplete,
                                            Timer::UpdateHandler onUpdate = {}, bool isLooped = false,
                                            bool useRealTime = false) {
    return Timer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, &component);
  }
};

}  // namespace GameTool
