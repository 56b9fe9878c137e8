/*
 * Counts frames over a span of real time and draws the latest reading anew in every frame.
 */
#include "game/scripts/fps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/device.h"
#include "engine/tasks/clock.h"
#include "engine/ui/overlay.h"

using namespace engine;

namespace {

constexpr int kTargetFrameRate = 200;
constexpr float kShortestInterval = 0.001f;

// From the screen's top right corner.
constexpr Rect kLabelArea{{-200, -50}, {-100, 0}};
constexpr float kFontSize = 40;

}  // namespace

std::string FPS::Reading() const { return fmt::format("FPS: {:.1f}", m_Fps); }

void FPS::OnCreate() { Device::SetTargetFrameRate(kTargetFrameRate); }

void FPS::OnFrame() {
  CountFrame();
  // On a screen of 1920 by 1080 the label reaches from (1720, 1030) to (1820, 1080).
  const Vec2 corner = Device::Screen();
  Overlay::Label({corner + kLabelArea.min, corner + kLabelArea.max}, Reading(), kFontSize, kBlack);
}

void FPS::CountFrame() {
  ++m_FramesCount;
  m_FpsTimer += Clock::RealDelta();
  if (m_FpsTimer < timeInterval) return;
  // With the interval at 0.5, 30 frames read as 60. The lower bound avoids a division by zero.
  m_Fps = m_FramesCount / std::max(kShortestInterval, timeInterval);
  m_FramesCount = 0;
  m_FpsTimer = 0;
}
