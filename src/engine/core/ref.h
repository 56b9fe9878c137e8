#pragma once

#include <concepts>
#include <memory>

namespace engine {

// The base of everything that a Ref can point at.
class Tracked {
 public:
  // True from the moment the thing is destroyed. Its memory lasts until the end of that frame.
  bool IsDestroyed() const { return slot_->target == nullptr; }

 protected:
  Tracked() = default;
  // A copy is a thing of its own: no Ref follows it.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  // Empties every Ref to this thing.
  void Expire() { slot_->target = nullptr; }

 private:
  template <class>
  friend class Ref;
  friend class TreeCopy;

  struct Slot {
    Tracked* target;
    // While a tree of objects is being copied: the target's copy, which copied Refs take instead.
    std::shared_ptr<Slot> twin;
  };

  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>(this);
};

[[noreturn]] void ThrowEmptyRef();

// A checked handle: it owns nothing and reads as null once its target is destroyed.
// Going through an empty one throws, which ends the running callback and not the program.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : slot_(target ? static_cast<const Tracked*>(target)->slot_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  Ref(const Ref& other) : slot_(other.slot_ && other.slot_->twin ? other.slot_->twin : other.slot_) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) { return *this = Ref(other); }
  Ref& operator=(Ref&&) noexcept = default;

  T* Get() const { return slot_ ? static_cast<T*>(slot_->target) : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return *target;
  }

 private:
  std::shared_ptr<Tracked::Slot> slot_;
};

}  // namespace engine
