/*
 * Takes components through their callbacks and ties tasks and delayed calls to them. Refresh
 * compares the state a component should have with the one it has, and calls OnCreate, OnEnable or
 * OnDisable to close the gap; enabling and dying both go through it.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/core/class_name.h"
#include "engine/core/failure.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Task CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

// Only the switch is copied: the owner and the stage of life stay this component's own.
Component& Component::operator=(const Component& other) {
  isEnabled_ = other.isEnabled_;
  return *this;
}

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  Refresh();
}

void Component::Destroy() { Scene::Doom(*this); }

void Component::DestroyNow() {
  if (isDying_) return;
  // The callbacks run first, while the component still belongs to its object.
  SayFarewell();
  Expire();
  Scene::Bury(object_->Release(*this));
}

TaskHandle Component::StartTask(std::string name, Task task) {
  return Scheduler::Start(*this, Scheduler::Kind::Task, std::move(name), std::move(task));
}

void Component::StopTask(std::string_view name) { Scheduler::Stop(*this, Scheduler::Kind::Task, name); }

void Component::StopAllTasks() { Scheduler::Stop(*this, Scheduler::Kind::Task, std::nullopt); }

void Component::CallLater(std::string name, float seconds, Action action) {
  Scheduler::Start(*this, Scheduler::Kind::Call, std::move(name), CallAfter(seconds, std::move(action)));
}

void Component::CancelCall(std::string_view name) { Scheduler::Stop(*this, Scheduler::Kind::Call, name); }

void Component::CancelAllCalls() { Scheduler::Stop(*this, Scheduler::Kind::Call, std::nullopt); }

void Component::Refresh() {
  const auto isPresent = [this] { return !isDying_ && object_->IsActiveInScene(); };
  if (!isCreated_ && isPresent()) {
    // Set before the call, so that a Refresh from within OnCreate does not call it again.
    isCreated_ = true;
    Call(&Component::OnCreate);
  }
  // Presence is asked anew, as OnCreate may have changed it.
  if (isLive_ == (isEnabled_ && isPresent())) return;
  isLive_ = !isLive_;
  if (isLive_) Scene::Enrol(*this);
  Call(isLive_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::SayFarewell() {
  if (std::exchange(isDying_, true)) return;
  // Dying counts as absent, so this disables a live component. One that was never created gets no
  // callback at all.
  Refresh();
  if (isCreated_) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (...) {
    ReportEscapedFailure(fmt::format("{} on \"{}\"", ClassName(typeid(*this)), object_->Name()));
  }
}

}  // namespace engine
