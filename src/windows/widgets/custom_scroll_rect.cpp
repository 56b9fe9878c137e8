#include "windows/widgets/custom_scroll_rect.h"

#include "common/game_respons.h"

using namespace engine;

void CustomScrollRect::OnCreate() { GameRespons::SetDirection.Add(this, &CustomScrollRect::SetDirection); }

void CustomScrollRect::OnFirstFrame() {
  const SceneObject* parent = Object().Parent();
  if (parent && parent->Parent()) m_Parent = parent->Parent()->GetAbove<CustomScrollRect>();
  m_Direction = scrollsHorizontally ? Direction::Horizontal : Direction::Vertical;
}

void CustomScrollRect::OnBeginDrag(PointerEvent& event) {
  // The whole way since the press: the last frame of a slow drag is a pixel or two, in any direction.
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  m_BeginDragDirection = travel.x > travel.y ? Direction::Horizontal : Direction::Vertical;
  if (!BelongsToParent(m_BeginDragDirection)) return ScrollView::OnBeginDrag(event);
  Deliver(&m_Parent->Object(), &BeginDragHandler::OnBeginDrag, event);
}

void CustomScrollRect::OnDrag(PointerEvent& event) {
  if (!BelongsToParent(m_BeginDragDirection)) return ScrollView::OnDrag(event);
  Deliver(&m_Parent->Object(), &DragHandler::OnDrag, event);
}

void CustomScrollRect::OnEndDrag(PointerEvent& event) {
  if (!BelongsToParent(m_BeginDragDirection)) return ScrollView::OnEndDrag(event);
  Deliver(&m_Parent->Object(), &EndDragHandler::OnEndDrag, event);
}

// The wheel turns up and down, whichever way the last drag went.
void CustomScrollRect::OnScroll(PointerEvent& event) {
  if (!BelongsToParent(Direction::Vertical)) return ScrollView::OnScroll(event);
  Deliver(&m_Parent->Object(), &ScrollHandler::OnScroll, event);
}
