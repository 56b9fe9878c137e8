/*
 * Keeps game time and real time side by side in one shared record. Advance moves both on by one
 * frame, and the getters only read what it left there. Wall time stands apart: it is asked of the
 * platform at each call.
 */
#include "engine/tasks/clock.h"

#include <ctime>

#include "engine/core/math.h"
#include "engine/device/platform.h"

namespace engine {
namespace {

constexpr float kSmoothing = 0.2f;

struct {
  double now = 0, realNow = 0;
  float delta = 0, smoothDelta = 0, realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
} state;

}  // namespace

double Clock::Now() { return state.now; }
float Clock::Delta() { return state.delta; }
float Clock::SmoothDelta() { return state.smoothDelta; }
double Clock::RealNow() { return state.realNow; }
float Clock::RealDelta() { return state.realDelta; }
std::int64_t Clock::Frame() { return state.frame; }
float Clock::Scale() { return state.scale; }
// Zero halts game time while real time runs on; a negative scale counts as zero, so game time
// cannot run backwards.
void Clock::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

std::chrono::system_clock::time_point Clock::Wall() { return Platform::Current().wallClock(); }

LocalTime Clock::ToLocal(std::chrono::system_clock::time_point wall) {
  using namespace std::chrono;
  const std::time_t stamp = system_clock::to_time_t(wall);
  std::tm local{};
  localtime_r(&stamp, &local);
  // The offset is the one in force at that moment, summer time included: 7200 seconds turn 10:00
  // UTC into 12:00.
  return LocalTime(floor<milliseconds>(wall.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void Clock::Reset() { state = {}; }

void Clock::Advance(float realSeconds) {
  state.realDelta = std::max(realSeconds, 0.0f);
  // The cap comes before the scale: a stall of 0.5 s at scale 2 gives 0.08 * 2 = 0.16.
  state.delta = std::min(state.realDelta, kLongestFrame) * state.scale;
  // The first frame has nothing to blend with. Later ones go a fifth of the way: from 0.02 towards
  // 0.03 gives 0.022.
  state.smoothDelta = state.frame == 0 ? state.delta : Lerp(state.smoothDelta, state.delta, kSmoothing);
  state.realNow += state.realDelta;
  state.now += state.delta;
  ++state.frame;
}

}  // namespace engine
