/*
 * Samples a texture under the pressed pointer and swings a handle along an arc. Entering the
 * rectangle starts a task that runs once a frame until the pointer leaves; while the pointer is
 * down it picks the colour, then moves the handle if the pointer is far enough out. Both steps
 * rely on the sizes and the radius that OnFirstFrame measures.
 */
#include "windows/widgets/color_slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"

using namespace engine;

namespace {

constexpr const char* kTrackPointer = "TrackPointer";
constexpr float kFullTurn = 360;
// Beyond this angle the handle jumps to a pointer above the middle, instead of swinging the long way round.
constexpr float kJumpAngle = 330;

}  // namespace

Color8 ColorSlider::GetHeatMapColor(int x, int y) {
  // Without a texture the last colour is given again.
  if (heatMapImage) outputColor = Color8::From(heatMapImage->Pixel(x, y));
  return outputColor;
}

void ColorSlider::ReSet() { handleButton->Object().SetLocalPosition(handleButtonLocation); }

void ColorSlider::OnFirstFrame() {
  handleButtonLocation = handleButton->Object().LocalPosition();
  circleRadius = glm::length(Vec2(handleButtonLocation));
  width = Object().Rectangle().Size().x;
  height = Object().Rectangle().Size().y;
}

void ColorSlider::OnPointerEnter(PointerEvent&) { StartTask(kTrackPointer, TrackPointer()); }

void ColorSlider::OnPointerExit(PointerEvent&) { StopTask(kTrackPointer); }

Task ColorSlider::TrackPointer() {
  if (!Object().GetAbove<Raycaster>()) co_return;
  while (true) {
    if (isPointerDown) {
      const Vec2 point = ScreenToLocal(Object(), Input::PointerPosition());
      PickColor(point);
      if (glm::length(point) > circleRadius - ignoreInTouchRadiusHandleOffset) MoveHandle(point);
    }
    co_await NextFrame();
  }
}

void ColorSlider::PickColor(Vec2 point) {
  // The point counts from the middle, the pixel from a corner: in a 200 by 200 rectangle (-100,
  // -100) becomes pixel (0, 0).
  const Vec2i pixel = point + Vec2(width, height) * 0.5f;
  const Color8 color = GetHeatMapColor(pixel.x, pixel.y);
  showColor->SetText(fmt::format("SelectColor:RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a));
}

void ColorSlider::MoveHandle(Vec2 point) {
  // Negating x puts 0 degrees at the left and 90 at the top. The lower half comes out negative,
  // and a full turn is added to it: -90 becomes 270.
  float angle = glm::degrees(std::atan2(point.y, -point.x));
  if (angle < 0) {
    angle += kFullTurn;
    if (tempAngle > 0) tempAngle = angle;
  } else if (angle > 0 && tempAngle > kJumpAngle) {
    tempAngle = angle;
  }
  // Averaging with the previous angle makes the handle trail: held at 90 from a start of 30, it
  // passes 60, 75 and 82.5 in successive frames.
  tempAngle = (std::clamp(angle, firstAngle, secondAngle) + tempAngle) / 2;
  const float radians = glm::radians(tempAngle);
  handleButton->Object().SetLocalPosition(Vec3(-std::cos(radians), std::sin(radians), 0) * circleRadius);
}
