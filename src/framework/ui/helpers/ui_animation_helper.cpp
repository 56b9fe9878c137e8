/*
 * Extends the four sides of a widget until they reach the border of the screen.
 * CalculateTweenLines projects the corners to screen space, intersects each side with two
 * candidate edges, keeps the nearer hit and converts it back to world space. The edge recorded
 * with each line later tells CalculateBetterEdgePoint_world which way the line slants.
 */
#include "framework/ui/helpers/ui_animation_helper.h"

#include <cmath>

#include "engine/device/device.h"
#include "framework/ui/helpers/ui_math.h"

using namespace engine;

namespace Game::UI::Core {
namespace {

using Edge = UIAnimationHelper::Edge;

// The two edges that each of the four lines may end on.
constexpr std::array<Edge, 2> kEdgesTried[] = {
    {Edge::Top, Edge::Left}, {Edge::Top, Edge::Right}, {Edge::Right, Edge::Bottom}, {Edge::Bottom, Edge::Left}};

// The origin is the bottom left of the screen, so the top and right edges both start from the
// opposite corner. Edges count as endless lines, so a hit may lie outside the screen.
std::optional<Vec2> IntersectEdge(Vec2 from, Vec2 through, Edge edge) {
  const Vec2 corner = edge == Edge::Top || edge == Edge::Right ? Vec2(Device::Screen()) : Vec2(0);
  const Vec2 along = edge == Edge::Top || edge == Edge::Bottom ? Vec2(1, 0) : Vec2(0, 1);
  return UIMath::CalculateIntersection(from, through, corner, corner + along);
}

// Nearness is measured from `through`, where the line leaves the widget. On a 1920 by 1080 screen,
// a line from (100, 100) through (200, 500) meets the top at (345, 1080), 598 away, and the left
// at (0, -300), 825 away, so the top wins.
std::optional<Vec2> CalculateNearestIntersection(Vec2 from, Vec2 through, std::array<Edge, 2> edges) {
  const auto first = IntersectEdge(from, through, edges[0]), second = IntersectEdge(from, through, edges[1]);
  if (!first || !second) return first ? first : second;
  return glm::distance(*first, through) < glm::distance(*second, through) ? first : second;
}

Edge GetEdgePointType(Vec2 screenEdgePoint) {
  // Rounding absorbs the float error of the intersection, which would defeat the exact comparisons
  // below. A screen corner counts as Left or Right because x is tested first.
  const Vec2 point = glm::round(screenEdgePoint), screen = Device::Screen();
  if (point.x == 0) return Edge::Left;
  if (point.x == screen.x) return Edge::Right;
  if (point.y == 0) return Edge::Bottom;
  return point.y == screen.y ? Edge::Top : Edge::None;
}

}  // namespace

Vec3 UIAnimationHelper::LineInfo::CalculateBetterEdgePoint_world() const {
  const Vec3 way = point2_edge_world - point1_widget_world;
  const bool endsAtSide = edgeType == Edge::Left || edgeType == Edge::Right;
  // The blunt end of a slanting line leaves a gap of half its width times the slant. For a top
  // edge, a way of (30, 40) and a width of 8, the end moves on by 30 / 40 * 8 / 2 = 3.
  const float across = endsAtSide ? way.x : way.y, along = endsAtSide ? way.y : way.x;
  if (edgeType == Edge::None || across == 0) return point2_edge_world;
  return point2_edge_world + Normalized(way) * (std::abs(along / across) * width / 2);
}

std::optional<std::array<UIAnimationHelper::LineInfo, 4>> UIAnimationHelper::CalculateTweenLines(
    const Camera* uiCurrentCamera, Vec3 bottom_left_world, Vec3 top_left_world, Vec3 top_right_world,
    Vec3 bottom_right_world, float lineWidth) {
  if (!uiCurrentCamera) return std::nullopt;
  const std::array corners{bottom_left_world, top_left_world, top_right_world, bottom_right_world};
  std::array<LineInfo, 4> lines;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Vec2 from = uiCurrentCamera->WorldToScreen(corners[i]);
    const Vec2 through = uiCurrentCamera->WorldToScreen(corners[(i + 1) % corners.size()]);
    const std::optional<Vec2> hit = CalculateNearestIntersection(from, through, kEdgesTried[i]);
    // A miss becomes (0, 0), which GetEdgePointType reports as Left, so only isValid tells whether
    // the end is real.
    const Vec2 end = hit.value_or(Vec2(0));
    lines[i] = {hit.has_value(), corners[i], uiCurrentCamera->ScreenToWorld({end, 0}), lineWidth,
                GetEdgePointType(end)};
  }
  return lines;
}

}  // namespace Game::UI::Core
