#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// Names one handler of an event, for removing it.
enum class HandlerId : unsigned { None };

template <class Signature>
class Event;

// An ordered list of handlers, for the main thread. Raising calls those that were there when it began and gives the
// last one's result. A handler whose owner is a destroyed object or component is passed over.
// A copy of an event starts without handlers.
template <class Result, class... Args>
class Event<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  HandlerId Add(Function function) { return Append({.function = std::move(function)}); }

  // `handler` is a member function of the owner, or any callable that must not outlive the owner.
  template <class Owner, class Handler>
  HandlerId Add(Owner* owner, Handler handler) {
    Entry entry{.owner = owner};
    if constexpr (std::derived_from<Owner, Tracked>) entry.lifetime = owner, entry.isTracked = true;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      entry.method = handler;
      entry.function = std::bind_front(handler, owner);
    } else {
      entry.function = std::move(handler);
    }
    return Append(std::move(entry));
  }

  void Remove(HandlerId id) {
    RemoveLast([id](const Entry& entry) { return entry.id == id; });
  }

  // Removes the last entry of that owner and member function, if there is one.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    RemoveLast([&](const Entry& entry) {
      const Method* stored = std::any_cast<Method>(&entry.method);
      return entry.owner == owner && stored && *stored == method;
    });
  }

  void Clear() { entries_.reset(); }
  bool HasHandlers() const { return entries_ && !entries_->empty(); }

  Result operator()(Args... args) const {
    const std::shared_ptr<const Entries> entries = entries_;
    if (!entries) return Result();
    if constexpr (std::is_void_v<Result>) {
      for (const Entry& entry : *entries) {
        if (!entry.IsOrphan()) entry.function(args...);
      }
    } else {
      Result result{};
      for (const Entry& entry : *entries) {
        if (!entry.IsOrphan()) result = entry.function(args...);
      }
      return result;
    }
  }

 private:
  struct Entry {
    bool IsOrphan() const { return isTracked && !lifetime; }

    Function function;
    const void* owner = nullptr;
    std::any method;
    Ref<const Tracked> lifetime;
    bool isTracked = false;
    HandlerId id = HandlerId::None;
  };
  using Entries = std::vector<Entry>;

  HandlerId Append(Entry entry) {
    auto entries = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
    std::erase_if(*entries, std::mem_fn(&Entry::IsOrphan));
    entry.id = HandlerId{++lastId_};
    entries->push_back(std::move(entry));
    entries_ = std::move(entries);
    return HandlerId{lastId_};
  }

  template <class Matches>
  void RemoveLast(Matches matches) {
    for (size_t i = entries_ ? entries_->size() : 0; i-- > 0;) {
      if (!matches((*entries_)[i])) continue;
      auto entries = std::make_shared<Entries>(*entries_);
      entries->erase(entries->begin() + i);
      entries_ = std::move(entries);
      return;
    }
  }

  // Replaced whole on every change, so that handlers may add and remove while the event is being raised.
  std::shared_ptr<const Entries> entries_;
  unsigned lastId_ = 0;
};

}  // namespace engine
