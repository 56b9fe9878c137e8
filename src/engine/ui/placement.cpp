/*
 * Walks the tree from each root canvas and gives every active object its area, matrix, clip,
 * opacity and sorting order. A child starts from a copy of its parent's placement, replaces the
 * area, extends the matrix and then takes on what its own elements describe. PlaceAll does this
 * downwards for whole trees and sorts the result; Place climbs the parents of a single object and
 * uses the same steps, so both agree.
 */
#include "engine/ui/placement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/roster.h"

namespace engine {
namespace {

// Half of one step of an 8-bit channel, about 0.002.
constexpr float kFaintestOpacity = 0.5f / 255;
constexpr float kSmallestDeterminant = 1e-10f;

Rect WholeScreen() { return {Vec2(0), Vec2(Device::Screen())}; }

// The nine numbers go column by column, so the offset is the third column and a point p ends at p
// * scale + offset.
glm::mat3 ScaleThenMove(float scale, Vec2 offset) { return {scale, 0, 0, 0, scale, 0, offset.x, offset.y, 1}; }

// Keeps the x and y parts of the x axis, the y axis and the translation; depth is dropped.
glm::mat3 Flatten(const Mat4& m) { return {m[0].x, m[0].y, 0, m[1].x, m[1].y, 0, m[3].x, m[3].y, 1}; }

// An object without a rectangle gets an empty area, yet its children are still placed through its
// matrix.
Rect AreaOf(const SceneObject& object) { return object.FindRectangle() ? object.FindRectangle()->Local() : Rect{}; }

ElementTraits TraitsOf(const SceneObject& object) {
  ElementTraits traits;
  object.ForEach<Element>([&](const Element& element) {
    if (element.IsEnabled()) element.Describe(traits);
  });
  return traits;
}

// Completes a placement that has its area and matrix, and the rest as its parent's.
void TakeOn(Placement& placement, const ElementTraits& traits, PlacedFor purpose) {
  // Scales about the area's centre: with the centre at 50 and a scale of 1.2 the offset is -10,
  // and 50 * 1.2 - 10 is 50 again. Children inherit the scaled matrix.
  if (purpose == PlacedFor::Drawing && traits.drawnScale != 1) {
    placement.toScreen *= ScaleThenMove(traits.drawnScale, placement.area.Center() * (1 - traits.drawnScale));
  }
  // A canvas decides anew for itself and what lies below it; other objects keep their parent's
  // answer.
  if (traits.canvas) placement.isTouchable = traits.hasRaycaster;
  // Own sorting also frees the canvas from the clips above it. This must precede the next step, or
  // the canvas's own clip would be lost.
  if (traits.canvas && traits.canvas->hasOwnSorting) {
    placement.sortingOrder = traits.canvas->sortingOrder;
    placement.clip = WholeScreen();
  }
  // Needs the finished matrix, as ScreenRect goes through it. For a rotated object the clip is the
  // upright box around it.
  if (traits.clips) placement.clip = placement.clip.Intersection(placement.ScreenRect());
  placement.opacity *= traits.opacity;
  // Replaced rather than inherited, so an object without a graphic does not show its parent's.
  placement.graphic = traits.graphic;
}

// A root canvas covers the screen wherever it stands in the world.
Placement PlaceRoot(const RootCanvas& root, PlacedFor purpose) {
  const Rect area = AreaOf(root.Object());
  const float scale = RootCanvas::PixelsPerUnit();
  Placement placement{.area = area,
                      .toScreen = ScaleThenMove(scale, -area.min * scale),
                      .clip = WholeScreen(),
                      .sortingOrder = root.sortingOrder};
  TakeOn(placement, TraitsOf(root.Object()), purpose);
  return placement;
}

Placement PlaceChild(const SceneObject& child, Placement placement, PlacedFor purpose) {
  placement.area = AreaOf(child);
  placement.toScreen *= Flatten(child.LocalMatrix());
  TakeOn(placement, TraitsOf(child), purpose);
  return placement;
}

void PlaceTree(SceneObject& object, const Placement& placement, PlacedFor purpose, std::vector<PlacedObject>& placed) {
  // The parent goes in before its children, so within one sorting order they are drawn over it.
  placed.push_back({&object, placement});
  for (SceneObject& child : object.Children()) {
    if (child.IsActive()) PlaceTree(child, PlaceChild(child, placement, purpose), purpose, placed);
  }
}

// Sorted by their sorting orders, and in the order of the tree within one. A screen has only a few orders, so a pass
// over all for each costs less than a sort.
std::vector<PlacedObject> InOrder(std::vector<PlacedObject> placed) {
  constexpr size_t kMostPasses = 8;
  const auto order = [](const PlacedObject& each) { return each.placement.sortingOrder; };
  std::vector<int> orders;
  for (const PlacedObject& each : placed) {
    if (std::ranges::find(orders, order(each)) == orders.end()) orders.push_back(order(each));
    // With a ninth distinct order the passes stop paying off, and a stable sort takes over that
    // also keeps the order of the tree.
    if (orders.size() > kMostPasses) {
      std::ranges::stable_sort(placed, {}, order);
      return placed;
    }
  }
  if (std::ranges::is_sorted(placed, {}, order)) return placed;
  std::ranges::sort(orders);
  std::vector<PlacedObject> sorted;
  sorted.reserve(placed.size());
  // Orders 0, 5, 0 in the tree come out as the first, the third and then the second object.
  for (const int pass : orders) {
    std::ranges::copy_if(placed, std::back_inserter(sorted),
                         [&](const PlacedObject& each) { return order(each) == pass; });
  }
  return sorted;
}

}  // namespace

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
  if (std::abs(glm::determinant(toScreen)) < kSmallestDeterminant) return std::nullopt;
  return Vec2(glm::inverse(toScreen) * Vec3(screenPoint, 1));
}

Rect Placement::ScreenRect() const {
  const Vec2 center = ToScreen(area.Center());
  // Half the extent of the upright box around the turned area: 100 by 20 turned by a quarter
  // reaches 10 across and 50 up.
  const Vec2 reach = (glm::abs(Vec2(toScreen[0]) * area.Width()) + glm::abs(Vec2(toScreen[1]) * area.Height())) * 0.5f;
  return {center - reach, center + reach};
}

std::optional<Rect> Placement::VisibleRect() const {
  const Rect rect = ScreenRect().Intersection(clip);
  if (rect.IsEmpty() || opacity < kFaintestOpacity) return std::nullopt;
  return rect;
}

bool Placement::TakesTouchAt(Vec2 screenPoint) const {
  // The clip is tested on the screen, the area in the object's own space, so a rotated graphic is
  // hit by its true shape and not by its box. Opacity plays no part.
  if (!isTouchable || !graphic || !graphic->takesTouches || !clip.Contains(screenPoint)) return false;
  const std::optional<Vec2> point = ToLocal(screenPoint);
  return point && area.Contains(*point);
}

std::vector<PlacedObject> PlaceAll(PlacedFor purpose) {
  // Each frame places about as many objects as the one before.
  static size_t lastCount = 0;
  std::vector<PlacedObject> placed;
  placed.reserve(lastCount);
  for (RootCanvas* root : Roster<RootCanvas>::Members()) {
    if (root->IsRoot()) PlaceTree(root->Object(), PlaceRoot(*root, purpose), purpose, placed);
  }
  lastCount = placed.size();
  return InOrder(std::move(placed));
}

std::optional<Placement> Place(const SceneObject& object) {
  // Climbs to the top first and places on the way back. If the parent has no placement, the object
  // itself must hold an enabled root canvas.
  if (const std::optional<Placement> parent = object.Parent() ? Place(*object.Parent()) : std::nullopt) {
    return PlaceChild(object, *parent, PlacedFor::Touching);
  }
  const RootCanvas* root = object.Get<RootCanvas>();
  if (!root || !root->IsEnabled()) return std::nullopt;
  return PlaceRoot(*root, PlacedFor::Touching);
}

}  // namespace engine
