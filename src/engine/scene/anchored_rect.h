#pragma once

#include "engine/core/geometry.h"

namespace engine {

class SceneObject;

// The rectangle of an interface object, laid out against its parent's rectangle.
//
// The two anchors are points of the parent, from (0, 0) at its bottom left to (1, 1) at its top right. The rectangle is
// as large as the span between them plus its extra size, so with both anchors in one point the extra size is the size.
// The pivot is the point of the rectangle, in the same measure, that the object's position refers to.
// Nothing is cached: a change shows in the children at once, without visiting them.
class AnchoredRect {
 public:
  explicit AnchoredRect(SceneObject& object) : object_(&object) {}

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 extraSize{100};

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const;
  // Sets the extra size that makes the rectangle this large.
  void SetSize(Vec2 size);

  // Places the bottom left corner relative to `anchorMin` and the top right one relative to `anchorMax`.
  void SetOffsets(Vec2 min, Vec2 max);

  // Covers the parent exactly.
  void Fill();

  // The rectangle in the object's own space, where the pivot is the origin.
  Rect Local() const;

  // The point of the parent's space from which the anchored position counts.
  Vec2 AnchorPoint() const;

 private:
  friend class TreeCopy;

  Rect ParentRect() const;

  SceneObject* object_;
};

}  // namespace engine
