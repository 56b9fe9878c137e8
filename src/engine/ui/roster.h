#pragma once

#include <vector>

namespace engine {

// The live components of one class, oldest first. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& Members() { return members_; }
  static void Join(T& member) { members_.push_back(&member); }
  static void Leave(T& member) { std::erase(members_, &member); }

 private:
  static inline std::vector<T*> members_;
};

}  // namespace engine
