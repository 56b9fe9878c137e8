#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/handlers.h"

namespace engine {

// Moves a content object behind a viewport by drags and the wheel. It gets the touches of the graphics below it, so
// the viewport wants a transparent Image beside its Clip. Content smaller than the viewport rests at its own pivot.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  // A child of the viewport.
  Ref<SceneObject> content;
  // When empty, the scroll view's own object.
  Ref<SceneObject> viewport;

  bool scrollsHorizontally = true;
  bool scrollsVertically = true;
  bool hasInertia = true;
  // Whether the content can be pulled past its ends, and springs back.
  bool isElastic = true;
  // For a view that shows one list after another: content of another height, or content that something else has
  // moved, starts at its top.
  bool rewindsNewLists = false;
  // Canvas units for a notch of the wheel.
  float wheelStep = 160;

  // On each axis, 0 while the content's left or bottom end shows and 1 at the other end; beyond them when pulled over.
  // Setting it stops the movement on that axis.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float normalized) { SetNormalizedPosition(0, normalized); }
  void SetVerticalPosition(float normalized) { SetNormalizedPosition(1, normalized); }

  Vec2 ViewportSize() const;
  void StopMovement();

  void OnDragPossible(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

  void OnLateFrame() override;
  void OnDisable() override;

 private:
  SceneObject& Viewport() const;
  bool Scrolls(int axis) const { return axis == 0 ? scrollsHorizontally : scrollsVertically; }

  // The anchored positions that the content can rest at.
  Rect Range() const;
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void SetNormalizedPosition(int axis, float normalized);

  void RewindIfNewList();
  void TrackVelocity(float seconds);
  void Coast(float seconds);

  static constexpr int kNoFinger = -1000;

  int finger_ = kNoFinger;
  float contentHeight_ = 0;
  // Where this view last put the content.
  Vec2 placedAt_{0};
  Vec2 grabPoint_{0};
  Vec2 grabPosition_{0};
  Vec2 lastPosition_{0};
  Vec2 velocity_{0};
  // What the wheel has asked for and the content has yet to travel.
  Vec2 wheelTravel_{0};
};

}  // namespace engine
