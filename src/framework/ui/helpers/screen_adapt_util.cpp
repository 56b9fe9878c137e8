/*
 * Compares the screen's aspect ratio with the designed one and stretches a length by the mismatch,
 * in one direction only: on any screen at least one of the two conversions leaves its input as it
 * is.
 */
#include "framework/ui/helpers/screen_adapt_util.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"

using namespace engine;

namespace Game::UI {
namespace {

// Above 1 on a screen that is higher for its width than the design.
float Tallness() {
  const Vec2 screen = Device::Screen();
  // At 1024 by 768 this is 1.778 / 1.333 = 1.333, so LengthFromHeight turns 90 into 120 while
  // LengthFromWidth keeps 90.
  return float{ScreenAdaptUtil::width_designed} / ScreenAdaptUtil::height_designed / (screen.x / screen.y);
}

int RoundToEven(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

float ScreenAdaptUtil::LengthFromHeight(float length) { return length * std::max(Tallness(), 1.0f); }

int ScreenAdaptUtil::LengthFromHeight(int length) { return RoundToEven(LengthFromHeight(static_cast<float>(length))); }

float ScreenAdaptUtil::LengthFromWidth(float length) { return length / std::min(Tallness(), 1.0f); }

int ScreenAdaptUtil::LengthFromWidth(int length) { return RoundToEven(LengthFromWidth(static_cast<float>(length))); }

}  // namespace Game::UI
