/*
 * Shapes progress from 0 to 1 and interpolates between keys with it. Only the accelerating forms
 * are written out; the others are derived by mirroring them.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine {
namespace {

float InQuad(float t) { return t * t; }

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Plays the curve backwards and upside down: InQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are returned exactly, without rounding from the formulas.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::OutBack:
      return Out(InBack, t);
  }
  return t;
}

float Curve::At(float time) const {
  if (keys_.empty()) return 0;
  // Finds the first key later than `time`. The key before it is at or before `time`, so the
  // division below never meets a zero span, even when keys share a time.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  return LerpUnclamped(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
