#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/rendering/graphics_device.h"

namespace host {

// Finds the triangles of a mesh that look towards the eye without visiting them.
//
// A software renderer spends most of its time on vertices, and would work out those of the faces that look away before
// it drops them. The faces of a voxel model look along the axes, so once they are sorted by direction and then by
// plane, those that can be seen are one run for each direction. Within a run near faces come first, which saves pixels
// too.
class FaceOrder {
 public:
  static constexpr int kDirections = 6;

  // Also gives the mesh's indices in the order that the ranges refer to.
  FaceOrder(const engine::Mesh& mesh, std::vector<std::uint32_t>& sortedIndices);

  // For the matrix from the mesh to clip space: a run for each direction, and all triangles that are slanted.
  std::array<engine::IndexRange, kDirections + 1> Facing(const engine::Mat4& toClip) const;

 private:
  // For each direction, how far along it each of its triangles lies, furthest first.
  std::array<std::vector<float>, kDirections> planes_;
  size_t indexCount_;
};

}  // namespace host
