#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The base of a component class whose live members are kept in a list, so that drawing never walks the scene.
// Joining and leaving take constant time. A class that overrides OnEnable or OnDisable must call these too.
template <class T>
class Listed : public Component {
 public:
  // In no particular order, but the same in every run.
  static std::span<T* const> Live() { return live_; }

  void OnEnable() override {
    place_ = live_.size();
    live_.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    Listed& last = *live_.back();
    last.place_ = place_;
    live_[place_] = live_.back();
    live_.pop_back();
  }

 protected:
  Listed() = default;
  Listed& operator=(const Listed& other) {
    Component::operator=(other);
    return *this;
  }

 private:
  static inline std::vector<T*> live_;
  size_t place_ = 0;
};

}  // namespace engine
