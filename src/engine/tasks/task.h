#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

// What a task waits for between two steps. It is a value: it can be kept and awaited many times.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, FrameEnd, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }

// Timed waits last at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

// Until the current frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::FrameEnd}; }

// Tests the condition at once, and then once per frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

// A sequence that runs over several frames: a coroutine that awaits Waits, or other Tasks as parts of itself.
// It does nothing until it is started on a component (Component::StartTask) or awaited.
// Take parameters by value, and never write one as a lambda with captures: both would be gone by the second step.
class [[nodiscard]] Task {
 public:
  class promise_type;

  Task() = default;
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  // False for a task that was made without a coroutine, or moved from.
  explicit operator bool() const { return coroutine_ != nullptr; }

  // Runs one step and gives the wait that ends it, or nothing once the task has ended. A failure passes to the caller.
  std::optional<Wait> Step();

 private:
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

class Task::promise_type {
 public:
  struct Suspension : std::suspend_always {
    bool await_ready() const noexcept { return isOver; }
    bool isOver = false;
  };

  Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  Suspension await_transform(Wait wait);
  Suspension await_transform(Task inner);

 private:
  friend class Task;

  Wait wait_;
  Task inner_;
  std::exception_ptr failure_;
};

}  // namespace engine
