#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InOutCirc, OutBack };

// How far a move has come when `t` of its time has passed. Both run from 0 to 1; OutBack overshoots on the way.
float Eased(Ease ease, float t);

// A value over time, through keys in ascending order of time. It is flat before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    // The way from the key before to this one.
    Ease ease = Ease::InOutSine;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  int KeyCount() const { return static_cast<int>(keys_.size()); }

  // 0 when there is no key.
  float At(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
