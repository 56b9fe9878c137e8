/*
 * Cuts polygons into triangles and counts their indices into runs of one style.
 */
#include "engine/rendering/flat_geometry.h"

namespace engine {

void FlatGeometry::AddPolygon(const Style& style, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, which are the 9 indices counted below.
  for (std::uint32_t corner = first + 1; corner + 1 < vertices.size(); ++corner) {
    indices.insert(indices.end(), {first, corner, corner + 1});
  }
  if (batches.empty() || batches.back().style != style) batches.push_back({style});
  batches.back().indexCount += 3 * (corners.size() - 2);
}

}  // namespace engine
