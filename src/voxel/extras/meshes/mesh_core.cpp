/*
 * Builds a star as a plain list of triangle corners, from which the normals and indices are then
 * derived. The settings are corrected before anything reads them, because Triangles relies on
 * values in range. NormalsOf relies on every three corners in a row forming one triangle.
 */
#include "voxel/extras/meshes/mesh_core.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "engine/rendering/mesh_view.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

constexpr int kFewestPoints = 2;
constexpr int kMostPoints = 300;
constexpr float kPi = std::numbers::pi_v<float>;

// The order matters: the values index the size arrays and the heights, and each ring is joined to
// the next.
enum Ring { kTopInner, kTopOuter, kWaist, kBottomOuter, kBottomInner };

// Where a ring passes one point of the star, and the notches on both sides of it.
struct RingPoint {
  Vec3 before, tip, after;
};

Vec3 OnCircle(float radius, float angle, float z) { return {radius * std::sin(angle), radius * std::cos(angle), z}; }

}  // namespace

void MeshCore::OnFrame() {
  CorrectSettings();
  std::vector<Vec3> vs = Triangles();
  std::vector<std::uint32_t> ts(vs.size());
  // No corner is shared between triangles, so the indices just count up.
  std::iota(ts.begin(), ts.end(), 0);

  auto mesh = std::make_shared<Mesh>();
  // Reads vs, so it must come before the move below.
  mesh->SetNormals(NormalsOf(vs));
  mesh->SetUv(std::vector(vs.size(), Vec2(0)));
  mesh->SetPositions(std::move(vs));
  mesh->SetIndices(std::move(ts));
  Object().Require<MeshView>().mesh = std::move(mesh);
}

void MeshCore::CorrectSettings() {
  line = std::clamp(line, kFewestPoints, kMostPoints);
  high = std::max(high, low);
  if (!star) {
    // The middle of a polygon's edge lies this far from the axis: with 4 points and a radius of 5,
    // about 3.54.
    for (int ring = 0; ring < kRings; ++ring) minSize[ring] = std::cos(kPi / line) * maxsize[ring];
  }
  // The outer rings go first, because the inner ones are then limited by them.
  for (const Ring ring : {kTopOuter, kWaist, kBottomOuter}) {
    maxsize[ring] = std::max(maxsize[ring], 0.0f);
    minSize[ring] = std::clamp(minSize[ring], 0.0f, maxsize[ring]);
  }
  for (const auto& [inner, outer] : {std::pair(kTopInner, kTopOuter), std::pair(kBottomInner, kBottomOuter)}) {
    maxsize[inner] = std::clamp(maxsize[inner], 0.0f, maxsize[outer]);
    minSize[inner] = std::clamp(minSize[inner], 0.0f, minSize[outer]);
  }
}

std::vector<Vec3> MeshCore::Triangles() const {
  const std::array<float, kRings> heights{high, high, 0, low, low};
  const float half = kPi / line;
  const auto pointOf = [&](int ring, int point) {
    // With 5 points, the tips are 72 degrees apart and the notches 36 degrees to either side.
    const float angle = point * 2 * half;
    return RingPoint{.before = OnCircle(minSize[ring], angle - half, heights[ring]),
                     .tip = OnCircle(maxsize[ring], angle, heights[ring]),
                     .after = OnCircle(minSize[ring], angle + half, heights[ring])};
  };

  std::vector<Vec3> corners;
  for (int ring = 0; ring < kRings; ++ring) {
    for (int point = 0; point < line; ++point) {
      const RingPoint from = pointOf(ring, point);
      // The remainder joins the last ring to the first, which closes the surface.
      const RingPoint to = pointOf((ring + 1) % kRings, point);
      // Four triangles per point and ring, two on either side of the tip: 5 points make 5 * 5 * 4
      // = 100 triangles.
      corners.insert(corners.end(), {from.tip, to.after, to.tip});
      corners.insert(corners.end(), {from.tip, from.after, to.after});
      corners.insert(corners.end(), {from.tip, to.tip, to.before});
      corners.insert(corners.end(), {from.tip, to.before, from.before});
    }
  }
  return corners;
}

std::vector<Vec3> MeshCore::NormalsOf(const std::vector<Vec3>& triangles) const {
  std::vector<Vec3> normals;
  for (size_t i = 0; i < triangles.size(); ++i) {
    // The first corner of this triangle: for i = 7 it is number 6.
    const Vec3* corner = &triangles[i - i % 3];
    normals.push_back(Normalized(sophisticated ? Vec3(Vec2(triangles[i]), 0)
                                               : glm::cross(corner[1] - corner[0], corner[2] - corner[0])));
  }
  return normals;
}
