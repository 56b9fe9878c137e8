/*
 * Scrolls content by setting its anchored position within the range that keeps the viewport
 * filled. A drag moves the content at once, while the wheel only adds to a distance still to
 * travel. OnLateFrame then either measures the speed of the dragged content or, with no finger on
 * it, lets it coast, spring back and work off the wheel. Changes of position go through MoveTo,
 * which is how the view can tell that something else has moved the content.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/tasks/clock.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

// Rates are per second: what is left of a quantity after t seconds is exp(-rate * t).
constexpr float kFrictionRate = 2.2f;
constexpr float kSpringRate = 18;
constexpr float kWheelRate = 18;
constexpr float kTrackingRate = 25;

// In canvas units, and units per second.
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 8;

// The share of a finger's first movement past an end that the content follows.
constexpr float kGive = 0.55f;

// How far the content follows a pull past its end: ever less, and never by a whole viewport.
float Stretch(float pull, float viewportLength) {
  // For a viewport of 1000, a pull of 1000 moves the content 550 / 1.55, about 355.
  return viewportLength > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / viewportLength) : 0;
}

// One step of a critically damped spring towards 0.
void Spring(float& offset, float& speed, float seconds) {
  // This is the exact solution for the whole step, not an estimate from small ones, so a long
  // frame cannot make the spring unstable.
  const float drift = (speed + kSpringRate * offset) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  offset = (offset + drift) * decay;
  speed = (speed - kSpringRate * drift) * decay;
  if (std::abs(offset) < kRestDistance && std::abs(speed) < kRestSpeed) offset = speed = 0;
}

Vec2 ClampTo(const Rect& range, Vec2 point) { return glm::clamp(point, range.min, range.max); }

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect range = Range();
  const Vec2 travelled = range.max - Position();
  const auto share = [](float part, float whole) { return whole > kRestDistance ? part / whole : 0; };
  return {share(travelled.x, range.Width()), share(travelled.y, range.Height())};
}

void ScrollView::SetNormalizedPosition(int axis, float normalized) {
  if (!content) return;
  const Rect range = Range();
  Vec2 position = Position();
  // The position falls as the share grows: with a range from -2000 to 0, a share of 0.25 gives
  // -500.
  position[axis] = LerpUnclamped(range.max[axis], range.min[axis], normalized);
  velocity_[axis] = wheelTravel_[axis] = 0;
  MoveTo(position);
}

Vec2 ScrollView::ViewportSize() const { return Viewport().Rectangle().Size(); }

void ScrollView::StopMovement() { velocity_ = wheelTravel_ = Vec2(0); }

void ScrollView::OnDragPossible(PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content) return;
  finger_ = event.finger;
  grabPoint_ = ScreenToLocal(Viewport(), event.position);
  grabPosition_ = lastPosition_ = Position();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!content || event.finger != finger_) return;
  // Measured from where the drag began and in the viewport's space, which stays put while the
  // content moves, so errors do not add up.
  const Vec2 wanted = grabPosition_ + ScreenToLocal(Viewport(), event.position) - grabPoint_;
  const Vec2 allowed = ClampTo(Range(), wanted);
  Vec2 position = Position();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    position[axis] = allowed[axis] + (isElastic ? Stretch(wanted[axis] - allowed[axis], ViewportSize()[axis]) : 0);
  }
  MoveTo(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (event.finger != finger_) return;
  finger_ = kNoFinger;
  if (!hasInertia) StopMovement();
}

void ScrollView::OnScroll(PointerEvent& event) {
  // Turning the wheel towards oneself goes on through the list: down it, or to the right.
  if (scrollsVertically) {
    wheelTravel_.y -= event.wheel * wheelStep;
  } else if (scrollsHorizontally) {
    wheelTravel_.x += event.wheel * wheelStep;
  }
}

void ScrollView::OnLateFrame() {
  const float seconds = std::min(Clock::RealDelta(), Clock::kLongestFrame);
  // TrackVelocity divides by the seconds, so a frame without time must not reach it.
  if (!content || seconds <= 0) return;
  if (rewindsNewLists) RewindIfNewList();
  if (finger_ == kNoFinger) {
    Coast(seconds);
  } else {
    TrackVelocity(seconds);
  }
}

void ScrollView::RewindIfNewList() {
  const float height = content->Rectangle().Size().y;
  // The stored height starts at 0, so the first frame with content of some height counts as a new
  // list too.
  const bool isResized = std::exchange(contentHeight_, height) != height;
  if (isResized || Position() != placedAt_) SetVerticalPosition(1);
}

void ScrollView::OnDisable() {
  finger_ = kNoFinger;
  StopMovement();
}

SceneObject& ScrollView::Viewport() const { return viewport ? *viewport : Object(); }

Rect ScrollView::Range() const {
  const Rect view = Viewport().Rectangle().Local();
  const AnchoredRect& rectangle = content->Rectangle();
  // Counting the content as at least as large as the viewport shrinks the range to one point when
  // it fits.
  const Vec2 size = glm::max(rectangle.Size() * Vec2(content->LocalScale()), view.Size());
  // At the highest position the content's lower left corner meets the viewport's.
  const Vec2 highest = view.min + rectangle.pivot * size - rectangle.AnchorPoint();
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Position() const { return content->Rectangle().AnchoredPosition(); }

void ScrollView::MoveTo(Vec2 position) {
  placedAt_ = position;
  if (position != Position()) content->Rectangle().SetAnchoredPosition(position);
}

void ScrollView::TrackVelocity(float seconds) {
  // At 60 frames a second about 66% of the old speed stays in each step, so a finger that rests
  // before it lifts leaves little speed to coast with.
  velocity_ = Lerp((Position() - lastPosition_) / seconds, velocity_, std::exp(-kTrackingRate * seconds));
  lastPosition_ = Position();
}

void ScrollView::Coast(float seconds) {
  const Rect range = Range();
  Vec2 position = Position();

  const bool isWheelDone = glm::length(wheelTravel_) < kRestDistance;
  const Vec2 wheelStride = isWheelDone ? wheelTravel_ : wheelTravel_ * (1 - std::exp(-kWheelRate * seconds));
  wheelTravel_ -= wheelStride;
  // Only the part of the stride inside the range counts: the wheel cannot push past an end, and an
  // overshoot from a drag is left to the spring.
  position += ClampTo(range, position + wheelStride) - ClampTo(range, position);

  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& speed = velocity_[axis];
    const float end = ClampTo(range, position)[axis];
    if (float overshoot = position[axis] - end; overshoot != 0) {
      Spring(overshoot, speed, seconds);
      position[axis] = end + overshoot;
    } else {
      speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::exp(-kFrictionRate * seconds);
      position[axis] += speed * seconds;
    }
    if (const float inside = ClampTo(range, position)[axis]; !isElastic && inside != position[axis]) {
      position[axis] = inside;
      speed = 0;
    }
  }
  MoveTo(position);
}

}  // namespace engine
