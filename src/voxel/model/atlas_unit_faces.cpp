#include "voxel/model/atlas_unit_faces.h"

#include <span>

using namespace engine;

namespace VoxelEngine2 {

SubMesh UnitFacesOverAtlas(const SubMesh& quads, const Picture& atlas, float cornerShade) {
  SubMesh faces;
  for (int quad = 0; quad < quads.FaceCount(); ++quad) {
    // As BuildFace lays them out: the corner, above it, above the right one, and the right one. The corners lie a
    // little beyond the cells, and the uv on the first and the last of the quad's texels.
    const size_t first = size_t(quad) * kQuadVertices;
    const Vec3* corners = &quads.positions[first];
    const Vec2i firstTexel = glm::round(quads.uv[first]);
    const Vec2i size = Vec2i(glm::round(quads.uv[first + 2])) - firstTexel;
    const Vec3 corner = glm::round(corners[0]);
    const Vec3 up = glm::round(glm::normalize(corners[1] - corners[0]));
    const Vec3 right = glm::round(glm::normalize(corners[3] - corners[0]));
    const auto triangles = std::span(quads.indices).subspan(size_t(quad) * 6, 6);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const std::uint32_t base = faces.positions.size();
        const Vec3 at = corner + right * float(x) + up * float(y);
        faces.positions.insert(faces.positions.end(), {at, at + up, at + up + right, at + right});
        const Color8 texel = atlas.At(firstTexel.x + x, firstTexel.y + y);
        const Color color = Color(texel).WithAlpha(1);
        for (int vertex = 0; vertex < kQuadVertices; ++vertex) {
          const bool isShaded = texel.a & (1 << vertex);
          faces.colors.push_back(isShaded ? (color * (1 - cornerShade)).WithAlpha(1) : color);
        }
        for (const std::uint32_t index : triangles) faces.indices.push_back(index - first + base);
      }
    }
  }
  return faces;
}

}  // namespace VoxelEngine2
