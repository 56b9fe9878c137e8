/*
 * Reads the measures of a named shape and returns a box around it with a function for the distance
 * to its surface, negative inside. Box, ball, cylinder, dome and ring share ReadFramed, which
 * moves each point into an upright frame around the origin. Lines and curves become tubes around a
 * path, and prisms and lathes are built on the distance to a polygon. PixelLayer makes a solid
 * from rows of letters instead and also tells which letter lies at a point.
 */
#include "bake/sculpt/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace bake {

using namespace engine;

namespace {

// Lets a surface that runs through a cell's centre take the cell in, whatever the rounding.
constexpr float kHair = 0.01f;

float Least(Vec2 vector) { return std::min(vector.x, vector.y); }
float Least(Vec3 vector) { return std::min({vector.x, vector.y, vector.z}); }

// The distance to where two solids overlap, with the edge between them rounded.
float Overlap(float a, float b, float rounding = 0) {
  // Both solids shrink by the rounding and the result grows by it again, which bends the edge. On
  // a sharp edge, where a and b are 0, a rounding of 1 gives 1.41 - 1 = 0.41, so that point now
  // lies outside.
  const Vec2 beyond = Vec2(a, b) + rounding;
  return std::min(std::max(beyond.x, beyond.y), 0.0f) + glm::length(glm::max(beyond, 0.0f)) - rounding;
}

// Counts whole cells: for 2..7 the middle is 4.5 and the half length 3, so 7 gives -0.5 and the
// surface lies at 7.5.
float DistanceToRange(float value, Range range) { return std::abs(value - range.Middle()) - range.HalfLength(); }

template <class Vector>
float DistanceToEllipse(Vector point, Vector radii) {
  // Exact for a circle or a sphere. With unequal radii the sign is still right, but the size is an
  // estimate scaled by the smallest radius.
  return (glm::length(point / radii) - 1) * Least(radii);
}

// How far along the segment, from 0 to 1, it comes nearest to the point.
template <class Vector>
float NearestOnSegment(Vector point, Vector from, Vector to) {
  // The lower limit avoids a division by zero when both ends coincide; the result is then 0, the
  // first end.
  return Clamp01(glm::dot(point - from, to - from) / std::max(glm::dot(to - from, to - from), kHair * kHair));
}

float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
  float nearest = INFINITY;
  bool inside = false;
  // Starting from the last corner closes the polygon.
  Vec2 from = corners.back();
  for (const Vec2 to : corners) {
    nearest = std::min(nearest, glm::distance(point, Lerp(from, to, NearestOnSegment(point, from, to))));
    // Counts the edges to the right of the point; an odd number means inside. Treating both ends
    // with the same strict comparison counts a shared corner once and skips level edges, so the
    // division below never meets a zero.
    const bool crossesRow = (from.y > point.y) != (to.y > point.y);
    if (crossesRow && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside ? -nearest : nearest;
}

// A polygon's corners are cells, so its edge lies a little outside the lines between them.
constexpr float kPolygonMargin = 0.4f;

float ReadRounding(Words& words) { return words.Accept("round") ? std::max(words.Number(), 0.0f) : 0; }

// Shapes that fill a box. Each is described upright around the origin; "along" lays it on another axis.

struct Frame {
  // The half widths at a height, which narrow towards the top of a tapered shape.
  Vec2 WidthsAt(float y) const {
    // Runs from 0 at the centre of the lowest cell to 1 at the centre of the highest. With half.y
    // = 2 these are -1.5 and 1.5. The lower limit keeps a shape one cell high from dividing by
    // zero.
    const float rise = (y + half.y - 0.5f) / std::max(2 * half.y - 1, 1.0f);
    const Vec2 foot(half.x, half.z);
    // Even a taper of 0 leaves a half width of 0.5 at the top, the width of one cell.
    return Lerp(foot, glm::max(foot * taper, 0.5f), rise) + kHair;
  }

  Vec3 half{0};
  Vec2 taper{1};
  float rounding = 0;
};

Vec2 Across(Vec3 point) { return {point.x, point.z}; }

float Box(Vec3 point, const Frame& frame) {
  const Vec2 beyond = glm::abs(Across(point)) - frame.WidthsAt(point.y);
  // A rounding beyond the smallest half size would be larger than the box itself.
  const float rounding = std::min(frame.rounding, Least(frame.half));
  return Overlap(Overlap(beyond.x, beyond.y, rounding), std::abs(point.y) - frame.half.y, rounding);
}

float Ball(Vec3 point, const Frame& frame) {
  const Vec2 widths = frame.WidthsAt(point.y);
  return DistanceToEllipse(point, Vec3(widths.x, frame.half.y, widths.y));
}

float Dome(Vec3 point, const Frame& frame) {
  // Puts the origin on the floor. The ellipsoid is then as tall as the whole box, and Overlap cuts
  // away its lower half.
  point.y += frame.half.y;
  return Overlap(DistanceToEllipse(point, frame.half * Vec3(1, 2, 1)), -point.y);
}

float Cylinder(Vec3 point, const Frame& frame) {
  const float side = DistanceToEllipse(Across(point), frame.WidthsAt(point.y));
  return Overlap(side, std::abs(point.y) - frame.half.y, frame.rounding);
}

float Ring(Vec3 point, const Frame& frame) {
  const float tube = frame.half.y;
  // The core runs in the middle of the tube. Half sizes of 5, 1 and 5 give a tube of radius 1
  // around a circle of radius 4, so the hole has radius 3.
  const float fromCore = DistanceToEllipse(Across(point), glm::max(Across(frame.half) - tube, kHair));
  return glm::length(Vec2(fromCore, point.y)) - tube;
}

// Reads "X Y Z [along AXIS] [taper A [B]] [round R]".
template <float (*distance)(Vec3, const Frame&)>
Shape ReadFramed(Words& words) {
  // Separate initialisers run from left to right. As arguments of one call, the three reads would
  // have no fixed order.
  const Range x = words.Cells(), y = words.Cells(), z = words.Cells();
  const Vec3 middle(x.Middle(), y.Middle(), z.Middle());
  const Vec3 half(x.HalfLength(), y.HalfLength(), z.HalfLength());
  const Direction along = words.Accept("along") ? words.Axis() : Direction{};
  const auto upright = [along](Vec3 point) {
    // Swaps the chosen axis with y. Along x, the point (1, 2, 3) becomes (2, 1, 3).
    return Vec3(point[along.axis == 0 ? 1 : 0], point[along.axis] * along.sign, point[along.axis == 2 ? 1 : 2]);
  };

  // The half sizes are turned like a point, and a negative axis would make the height negative
  // without the abs.
  Frame frame{.half = glm::abs(upright(half))};
  if (words.Accept("taper")) {
    frame.taper = Vec2(Clamp01(words.Number()));
    // A single number tapers both widths; a second one replaces the taper of the other width.
    if (words.NextIsNumeric()) frame.taper.y = Clamp01(words.Number());
  }
  frame.rounding = ReadRounding(words);
  return {middle - half, middle + half, [=](Vec3 point) { return distance(upright(point - middle), frame); }};
}

// Shapes that are drawn through points.

// Reads "[width A [B]]", the thickness at the first and the last point.
Shape Tube(std::vector<Vec3> path, Words& words) {
  constexpr float kThinnestUnbroken = 0.69f;
  Vec2 radii(kThinnestUnbroken);
  if (words.Accept("width")) {
    radii = Vec2(words.Number() / 2);
    if (words.NextIsNumeric()) radii.y = words.Number() / 2;
  }
  radii += kHair;

  Shape tube{path.front(), path.front()};
  for (const Vec3 point : path) {
    // The larger radius is used at every point, so the box holds the tube wherever it is thickest.
    tube.low = glm::min(tube.low, point - std::max(radii.x, radii.y));
    tube.high = glm::max(tube.high, point + std::max(radii.x, radii.y));
  }
  // Moves the path away, so this has to follow the loop above.
  tube.distance = [path = std::move(path), radii](Vec3 point) {
    float nearest = INFINITY;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const float t = NearestOnSegment(point, path[i], path[i + 1]);
      // The thickness changes evenly per segment, not per length: on a path of three points, the
      // middle one has the mean of both radii. The path needs at least two points, or this divides
      // by zero.
      const float radius = Lerp(radii.x, radii.y, (i + t) / (path.size() - 1));
      // The radius is subtracted before comparing, because the nearest centre line need not have
      // the nearest surface when the thickness varies.
      nearest = std::min(nearest, glm::distance(point, Lerp(path[i], path[i + 1], t)) - radius);
    }
    return nearest;
  };
  return tube;
}

// A Catmull-Rom spline through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  constexpr int kPieces = 4;
  const int last = int(points.size()) - 1;
  // Repeats the end points, so the first and last stretches have neighbours too.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec3> path;
  // The last round has i = last and t = 0, which adds the final point itself. Three points become
  // nine.
  for (int piece = 0; piece <= last * kPieces; ++piece) {
    const int i = piece / kPieces;
    const float t = float(piece % kPieces) / kPieces;
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    path.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
  }
  return path;
}

Shape ReadLine(Words& words) { return Tube(words.Points(2), words); }
Shape ReadCurve(Words& words) { return Tube(Smoothed(words.Points(2)), words); }

// The corners of a rectangle around a polygon, margin included.
std::array<Vec2, 2> RectangleAround(const std::vector<Vec2>& corners) {
  Vec2 low = corners.front(), high = low;
  for (const Vec2 corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low - kPolygonMargin, high + kPolygonMargin};
}

// Reads "DEPTH X,Y X,Y X,Y... [round R]".
Shape ReadPrism(Words& words) {
  const Range depth = words.Cells();
  const std::vector<Vec2> corners = words.Pairs(3);
  const float rounding = ReadRounding(words);
  const auto [low, high] = RectangleAround(corners);
  return {Vec3(low, depth.first), Vec3(high, depth.last), [=](Vec3 point) {
            const float side = DistanceToPolygon(point, corners) - kPolygonMargin;
            return Overlap(side, DistanceToRange(point.z, depth), rounding);
          }};
}

// Reads "RADIUS,Y RADIUS,Y...", an outline that is spun around the y axis.
Shape ReadLathe(Words& words) {
  std::vector<Vec2> outline = words.Pairs(2);
  // Adds the outline mirrored and in reverse, so 2,0 3,4 is followed by -3,4 -2,0. The polygon
  // then closes across the axis, and points near the axis are measured to the real surface.
  for (size_t i = outline.size(); i-- > 0;) outline.push_back(outline[i] * Vec2(-1, 1));
  const auto [low, high] = RectangleAround(outline);
  return {Vec3(low, low.x), Vec3(high, high.x), [=](Vec3 point) {
            return DistanceToPolygon({glm::length(Across(point)), point.y}, outline) - kPolygonMargin;
          }};
}

}  // namespace

ShapeReader FindShapeReader(std::string_view name) {
  static const std::map<std::string_view, ShapeReader> kReaders = {
      {"box", ReadFramed<Box>},   {"ball", ReadFramed<Ball>}, {"cylinder", ReadFramed<Cylinder>},
      {"dome", ReadFramed<Dome>}, {"ring", ReadFramed<Ring>}, {"line", ReadLine},
      {"curve", ReadCurve},       {"prism", ReadPrism},       {"lathe", ReadLathe},
  };
  const auto found = kReaders.find(name);
  return found == kReaders.end() ? nullptr : found->second;
}

// Members are initialised in the order of their declaration, which has to match the order of the
// words. Rest comes last because it takes everything, including rows in a block.
PixelLayer::PixelLayer(Words& words)
    : corner_{words.Number(), words.Number()},
      depth_(words.Cells()),
      rounding_(ReadRounding(words)),
      rows_(words.Rest()) {
  if (rows_.empty()) throw std::runtime_error("the pixels have no rows");
}

Shape PixelLayer::Solid() const {
  // The longest row sets the width; shorter ones count as gaps beyond their end.
  const Vec2 size(std::ranges::max(rows_, {}, &std::string::size).size(), rows_.size());
  return {Vec3(corner_.x, corner_.y - size.y + 1, depth_.first), Vec3(corner_.x + size.x - 1, corner_.y, depth_.last),
          [this](Vec3 point) {
            return Overlap(DistanceToEdge(PlaceOf(point)), DistanceToRange(point.z, depth_), rounding_);
          }};
}

// Rows count downwards while y points up, so y is subtracted from the corner.
Vec2i PixelLayer::PlaceOf(Vec3 point) const { return glm::round(Vec2(point.x - corner_.x, corner_.y - point.y)); }

char PixelLayer::Letter(Vec2i place) const {
  // A negative index becomes a huge size_t, so one comparison covers both ends. The row must be
  // checked before it is used.
  const bool drawn = size_t(place.y) < rows_.size() && size_t(place.x) < rows_[place.y].size();
  return drawn ? rows_[place.y][place.x] : kGap;
}

// Looks only as far as the rounding can tell.
float PixelLayer::DistanceToEdge(Vec2i place) const {
  if (Letter(place) == kGap) return 0.5f;
  // Deeper cells need no exact distance, so the search stops just past the rounding.
  const int reach = int(rounding_) + 2;
  float nearestGap = reach;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      if (Letter(place + Vec2i(x, y)) == kGap) nearestGap = std::min(nearestGap, glm::length(Vec2(x, y)));
    }
  }
  // The edge lies half a cell before the centre of the nearest gap, so a cell right beside a gap
  // gets -0.5.
  return 0.5f - nearestGap;
}

}  // namespace bake
