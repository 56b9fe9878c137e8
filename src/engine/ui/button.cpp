#include "engine/ui/button.h"

#include "engine/tasks/clock.h"
#include "engine/ui/pointer/input_module.h"
#include "engine/ui/pointer/pointer_system.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.14f;

}  // namespace

void Button::OnPointerDown(PointerEvent& event) {
  if (!isInteractable) return;
  PointerSystem::Select(&Object());
  StartTask(HoldWhileClickable(event.finger));
}

// Not until the release: an input module may send none when the list around the button begins to be dragged.
Task Button::HoldWhileClickable(int finger) {
  SetHeld(true);
  co_await Until([finger] {
    const PointerEvent* pointer = PointerSystem::Module().FindPointer(finger);
    return !pointer || !pointer->canClick;
  });
  SetHeld(false);
}

void Button::OnClick(PointerEvent&) {
  if (!isInteractable) return;
  onClickLasting();
  onClick();
}

void Button::Describe(ElementTraits& traits) const {
  traits.drawnScale *= Lerp(1.0f, pressedScale, glm::smoothstep(0.0f, 1.0f, Depth()));
}

void Button::OnDisable() {
  isHeld_ = false;
  depthAtChange_ = 0;
}

// Worked out from the time, so that a button costs nothing per frame.
float Button::Depth() const {
  const auto seconds = static_cast<float>(Clock::RealNow() - changeTime_);
  return Clamp01(depthAtChange_ + (isHeld_ ? seconds / kSinkSeconds : -seconds / kRiseSeconds));
}

void Button::SetHeld(bool held) {
  depthAtChange_ = Depth();
  changeTime_ = Clock::RealNow();
  isHeld_ = held;
}

}  // namespace engine
