/*
 * Takes a mesh of single faces through MergeOverAtlas and back through UnitFacesOverAtlas, and
 * expects the same faces again. The two meshes may list them in different orders, so both are
 * first brought into a sorted form that can be compared.
 */
#include "voxel/model/atlas_unit_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "voxel/meshing/merge_faces.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// Each face as its corners and their colours in bytes, and its winding, in an order that does not depend on the mesh's.
auto Faces(const SubMesh& mesh) {
  std::vector<std::vector<int>> faces;
  for (int quad = 0; quad < mesh.FaceCount(); ++quad) {
    // The first index, taken within its quad, tells at which corner the triangles start, and so
    // how the quad is cut.
    std::vector<int> face{int(mesh.indices[quad * 6] % kQuadVertices)};
    for (int vertex = 0; vertex < kQuadVertices; ++vertex) {
      const Vec3i at = glm::round(mesh.positions[quad * kQuadVertices + vertex]);
      const Color8 color = Color8::From(mesh.colors[quad * kQuadVertices + vertex]);
      face.insert(face.end(), {at.x, at.y, at.z, color.r, color.g, color.b, color.a});
    }
    faces.push_back(face);
  }
  std::ranges::sort(faces);
  return faces;
}

TEST(AtlasUnitFacesTest, TheQuadsOverAnAtlasGiveBackTheFacesTheyWereMergedFrom) {
  constexpr float kShade = 0.25f;
  const Palette palette{Color::Hex(0xfa6400), Color::Hex(0x00c832), Color::Hex(0x3050e0)};
  std::mt19937 random(2);
  VoxelGrid grid({12, 7, 10});
  for (int cell = 0; cell < 12 * 7 * 10; ++cell) {
    // Unpacks the running number, x fastest, then y, then z: cell 100 is (4, 1, 1).
    const Vec3i at(cell % 12, cell / 12 % 7, cell / 84);
    // The lowest three layers are solid, in colour bands by x: 0 to 4, 5 to 9, and 10 to 11. Above
    // them about one cell in six is filled, with a random colour.
    if (at.y < 3 || random() % 6 == 0) grid.Set(at, at.y < 3 ? at.x / 5 : random() % 3);
  }
  VoxelHelper mesher(grid, palette);
  mesher.setDebugInfo(false, true, kBlack, kShade);
  const auto [faces, plain] = mesher.BuildChunkAndPlainChunk();
  const AtlasMesh merged = MergeOverAtlas(faces, plain);
  // Many quads cover several faces.
  ASSERT_LT(merged.quads.FaceCount(), faces.FaceCount() * 2 / 3);

  // Needs the mesher's own shade, as the corners' colours are worked out again from it.
  const SubMesh unit = UnitFacesOverAtlas(merged.quads, merged.atlas, kShade);
  EXPECT_EQ(unit.FaceCount(), faces.FaceCount());
  EXPECT_TRUE(Faces(unit) == Faces(faces));
}

}  // namespace
