/*
 * Groups a mesh's triangles by the direction they look in, and later picks from each group the
 * part that can face a given eye. The constructor writes the indices group by group and keeps the
 * planes in the same order, which lets Facing turn a position among the planes into a range of
 * indices. The ranges therefore fit only the index list that the same constructor filled.
 */
#include "host/gles/face_order.h"

#include <algorithm>
#include <span>

using namespace engine;

namespace host {
namespace {

constexpr int kSlanted = FaceOrder::kDirections;

// Directions 0 to 5 are +x, -x, +y, -y, +z and -z: 3 has axis 1 and sign -1.
int AxisOf(int direction) { return direction / 2; }
float SignOf(int direction) { return direction % 2 == 0 ? 1 : -1; }

struct Face {
  float plane;
  std::uint32_t firstIndex;
};

int DirectionOf(Vec3 a, Vec3 b, Vec3 c) {
  for (int axis = 0; axis < 3; ++axis) {
    // Corners that share a coordinate lie in a plane across that axis, and the sign of the normal
    // tells the side. The comparison is exact: a face that is off by a rounding error counts as
    // slanted, which costs time but loses nothing.
    if (a[axis] == b[axis] && a[axis] == c[axis]) return 2 * axis + (glm::cross(b - a, c - a)[axis] < 0);
  }
  return kSlanted;
}

}  // namespace

FaceOrder::FaceOrder(const Mesh& mesh, std::vector<std::uint32_t>& sortedIndices) {
  const std::span indices = mesh.Indices();
  const auto corner = [&](size_t index) { return mesh.Positions()[indices[index]]; };
  std::array<std::vector<Face>, kDirections + 1> faces;
  for (std::uint32_t first = 0; first + 3 <= indices.size(); first += 3) {
    const int direction = DirectionOf(corner(first), corner(first + 1), corner(first + 2));
    // The plane is measured along the direction, so a face at x = -2 that looks towards -x has
    // plane 2.
    faces[direction].push_back(
        {direction == kSlanted ? 0 : SignOf(direction) * corner(first)[AxisOf(direction)], first});
  }

  sortedIndices.clear();
  for (int direction = 0; direction <= kSlanted; ++direction) {
    std::ranges::stable_sort(faces[direction], std::greater(), &Face::plane);
    for (const Face& face : faces[direction]) {
      std::ranges::copy(indices.subspan(face.firstIndex, 3), std::back_inserter(sortedIndices));
      if (direction != kSlanted) planes_[direction].push_back(face.plane);
    }
  }
  indexCount_ = sortedIndices.size();
}

std::array<IndexRange, FaceOrder::kDirections + 1> FaceOrder::Facing(const Mat4& toClip) const {
  // In the mesh's space. An orthographic eye is infinitely far away, which makes its w zero.
  const glm::dvec4 eye = glm::inverse(glm::dmat4(toClip)) * glm::dvec4(0, 0, -1, 0);
  std::array<IndexRange, kDirections + 1> ranges;
  size_t end = 0;
  for (int direction = 0; direction < kDirections; ++direction) {
    const std::vector<float>& planes = planes_[direction];
    const auto looksAway = [&](float plane) { return SignOf(direction) * eye[AxisOf(direction)] <= plane * eye.w; };
    // Planes fall, so those that look away come first. With planes 8, 5, 2 in the first group and
    // the eye at 4 with w = 1, 8 and 5 look away; count is 3, end is 9, and the range starts at
    // index 6. With w = 0 the planes drop out of the test, and the group is taken whole or not at
    // all.
    const size_t count = 3 * (planes.end() - std::ranges::partition_point(planes, looksAway));
    end += 3 * planes.size();
    ranges[direction] = {end - count, count};
  }
  ranges[kSlanted] = {end, indexCount_ - end};
  return ranges;
}

}  // namespace host
