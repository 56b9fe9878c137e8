/*
 * Merges the faces of voxel models into larger quads and checks that nothing visible is lost. Each
 * test breaks the merged quads up into faces of one cell and compares these with the mesher's own
 * faces. The comparison uses multisets, so the order of quads plays no part, while a face covered
 * twice still counts twice. Fixed seeds make the random models the same on each run.
 */
#include "voxel/meshing/merge_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "voxel/model/atlas_unit_faces.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// Every cell's face that the quads cover, as its place, its sides, its winding and the colours at its corners.
auto UnitFaces(const SubMesh& mesh) {
  std::multiset<std::vector<int>> faces;
  for (int quad = 0; quad < mesh.FaceCount(); ++quad) {
    const Vec3* corners = &mesh.positions[quad * kQuadVertices];
    const Color* colors = &mesh.colors[quad * kQuadVertices];
    const Vec3i origin = glm::round(corners[0]);
    // Corner 1 lies above corner 0 and corner 3 to its right. Each side runs along one axis, so
    // the sum of its components is its length: (0, 0, 3) gives 3.
    const Vec3i up = Vec3i(glm::round(corners[1])) - origin, right = Vec3i(glm::round(corners[3])) - origin;
    const Vec2i size(right.x + right.y + right.z, up.x + up.y + up.z);
    for (int cell = 0; cell < size.x * size.y; ++cell) {
      std::vector<int> face{int(mesh.indices[quad * 6] % kQuadVertices)};
      for (const Vec2i corner : kQuadCorners) {
        const Vec2i at = Vec2i(cell % size.x, cell / size.x) + corner;
        const Vec2 share = Vec2(at) / Vec2(size);
        const Vec3i point = origin + right / size.x * at.x + up / size.y * at.y;
        // In a quad 3 wide and 2 high, cell 4 starts at (1, 1), which is a third of the way across
        // and half-way up. Rounding to 8 bits absorbs the error of this interpolation.
        const Color8 color =
            Color8::From(Lerp(Lerp(colors[0], colors[3], share.x), Lerp(colors[1], colors[2], share.x), share.y));
        face.insert(face.end(), {point.x, point.y, point.z, color.r, color.g, color.b});
      }
      faces.insert(face);
    }
  }
  return faces;
}

TEST(MergeFacesTest, FewerQuadsShowTheSameFacesWithTheSameShadingOrTheSameShape) {
  const Palette palette{Color::Hex(0xfa6400), Color::Hex(0x00c832)};
  constexpr int kSide = 16;
  std::mt19937 random(1);
  VoxelGrid grid({kSide, 6, kSide});
  for (int column = 0; column < kSide * kSide; ++column) {
    const int height = column % kSide < 4 ? 5 : random() % 12 == 0 ? 3 : 1;
    // The comparison itself is the colour index: 1 for about one cell in twenty, otherwise 0.
    for (int y = 0; y < height; ++y) grid.Set({column % kSide, y, column / kSide}, random() % 20 == 0);
  }
  VoxelHelper mesher(grid, palette);
  mesher.setDebugInfo(false, true, kBlack, 0.2f);
  const SubMesh faces = mesher.BuildChunk();

  const SubMesh merged = MergeFaces(faces);
  EXPECT_LT(merged.FaceCount(), faces.FaceCount() / 2);
  EXPECT_TRUE(UnitFaces(merged) == UnitFaces(faces));

  // A shape for shadows joins across colours, and has none.
  SubMesh shape = MergeShape(faces);
  EXPECT_TRUE(shape.colors.empty());
  EXPECT_LT(shape.FaceCount(), merged.FaceCount());
  SubMesh blank = faces;
  std::ranges::fill(blank.colors, kWhite);
  // UnitFaces reads four colours for each quad, so the shape needs some before it can be compared.
  shape.colors.assign(shape.positions.size(), kWhite);
  EXPECT_TRUE(UnitFaces(shape) == UnitFaces(blank));
}

TEST(MergeFacesTest, TheQuadsOverAnAtlasGiveBackTheFacesTheyWereMergedFrom) {
  constexpr float kShade = 0.25f;
  const Palette palette{Color::Hex(0xfa6400), Color::Hex(0x00c832), Color::Hex(0x3050e0)};
  std::mt19937 random(2);
  VoxelGrid grid({12, 7, 10});
  for (int cell = 0; cell < 12 * 7 * 10; ++cell) {
    // Cell 100 becomes (4, 1, 1): 100 % 12, 100 / 12 % 7 and 100 / 84.
    const Vec3i at(cell % 12, cell / 12 % 7, cell / 84);
    if (at.y < 3 || random() % 6 == 0) grid.Set(at, at.y < 3 ? at.x / 5 : random() % 3);
  }
  VoxelHelper mesher(grid, palette);
  mesher.setDebugInfo(false, true, kBlack, kShade);
  const auto [faces, plain] = mesher.BuildChunkAndPlainChunk();
  const AtlasMesh merged = MergeOverAtlas(faces, plain);
  // Many quads cover several faces.
  ASSERT_LT(merged.quads.FaceCount(), faces.FaceCount() * 2 / 3);

  // The shade must be the one the mesher used, or the corner colours differ.
  const SubMesh unit = UnitFacesOverAtlas(merged.quads, merged.atlas, kShade);
  EXPECT_EQ(unit.FaceCount(), faces.FaceCount());
  EXPECT_TRUE(UnitFaces(unit) == UnitFaces(faces));
}

}  // namespace
