#pragma once

#include "engine/ui/scroll_view.h"

// A scroll view that hands drags across its own direction to the CustomScrollRect it is nested in, so that a list
// scrolls up and down while the pager around it turns sideways. It should scroll on one axis only.
class CustomScrollRect : public engine::ScrollView {
 public:
  enum class Direction { Horizontal, Vertical };

  // Allows or forbids the handing over.
  void SetDirection(bool direction) { TranParent = direction; }

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnScroll(engine::PointerEvent& event) override;

 private:
  bool BelongsToParent(Direction movement) const { return m_Parent && TranParent && movement != m_Direction; }

  engine::Ref<CustomScrollRect> m_Parent;
  Direction m_Direction = Direction::Vertical;
  Direction m_BeginDragDirection = Direction::Horizontal;
  bool TranParent = true;
};
