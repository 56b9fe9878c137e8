/*
 * Drives a coroutine from wait to wait: each co_await leaves its Wait or inner Task in the
 * promise, where Step finds it after the resume.
 */
#include "engine/tasks/task.h"

namespace engine {

Task::promise_type::Suspension Task::promise_type::await_transform(Wait wait) {
  wait_ = std::move(wait);
  // A condition that already holds does not suspend the coroutine at all.
  return {.isOver = wait_.kind == Wait::Kind::Condition && wait_.condition()};
}

Task::promise_type::Suspension Task::promise_type::await_transform(Task inner) {
  inner_ = std::move(inner);
  return {.isOver = !inner_};
}

std::optional<Wait> Task::Step() {
  while (coroutine_ && !coroutine_.done()) {
    promise_type& promise = coroutine_.promise();
    // The innermost task steps first; when it ends, the outer one goes on within the same call.
    if (std::optional<Wait> wait = promise.inner_.Step()) return wait;
    promise.inner_ = {};

    coroutine_.resume();
    if (promise.failure_) std::rethrow_exception(std::exchange(promise.failure_, nullptr));
    if (!coroutine_.done() && !promise.inner_) return std::move(promise.wait_);
  }
  return std::nullopt;
}

}  // namespace engine
