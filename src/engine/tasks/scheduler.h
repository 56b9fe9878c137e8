#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace engine {

class Component;
struct RunningTask;

// Names one started task. It is safe to use after the task has ended.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Scheduler;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  std::weak_ptr<RunningTask> task_;
};

// Resumes the started tasks, in the order in which they were started. The game reaches it through Component.
class Scheduler {
 public:
  // Scheduled calls are tasks too, but each kind is stopped without touching the other.
  enum class Kind { Task, Call };

  static TaskHandle Start(Component& owner, Kind kind, std::string name, Task task);

  // Stops the owner's tasks of that name, or all of them when no name is given.
  static void Stop(const Component& owner, Kind kind, std::optional<std::string_view> name);

 private:
  friend class Engine;
  static void ResumeDue();
  static void ResumeAtFrameEnd();
  static void Reset();
};

}  // namespace engine
