/*
 * Checks the meshes built from voxel grids: which faces appear and in what order, how corners are
 * shaded, and where a mesh is split. The expected values come from plain geometry or from counts
 * small enough to work out by hand. Grids are filled by a predicate, and their colours follow from
 * the cell's position, so a quad can be traced back to its cell. The later tests cover the flat
 * painting face, which has one quad for each occupied column of the grid, and the number drawn on
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "support/captured_log.h"
#include "voxel/meshing/voxel_helper.h"

using namespace engine;
using namespace VoxelEngine2;
using testing::Each;
using testing::ElementsAre;

namespace {

// The first colour is half transparent, which shows that a shaded corner becomes opaque while an
// unshaded one keeps its alpha.
const Palette kPalette{Color{1, 0.5f, 0, 0.5f}, Color{0, 1, 0.25f, 1}, Color{0.5f, 0.5f, 1, 1}};

std::vector<Vec3i> CellsInMeshingOrder(Vec3i size) {
  std::vector<Vec3i> cells;
  // Height is the outermost loop and depth the innermost. The random test numbers its expected
  // faces in this order, so it must match the mesher's.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int z = 0; z < size.z; ++z) cells.push_back({x, y, z});
    }
  }
  return cells;
}

VoxelGrid GridWhere(Vec3i size, auto occupied) {
  VoxelGrid grid(size);
  for (const Vec3i cell : CellsInMeshingOrder(size)) {
    // Neighbouring cells differ by one in their sum and so never share a colour. The predicate
    // runs once for each cell, in meshing order, which predicates that count or draw random
    // numbers depend on.
    if (occupied(cell)) grid.Set(cell, (cell.x + cell.y + cell.z) % 3);
  }
  return grid;
}

std::vector<int> FaceCounts(const std::vector<SubMesh>& meshes) {
  std::vector<int> counts;
  for (const SubMesh& mesh : meshes) counts.push_back(mesh.FaceCount());
  return counts;
}

// Of the eight cells around the vertex, those on the outer side of the face decide.
bool IsOccluded(const VoxelGrid& grid, Vec3 vertex, Vec3 normal) {
  return std::ranges::any_of(CellsInMeshingOrder(Vec3i(2)), [&](Vec3i step) {
    // For the vertex (1, 1, 1) and an upward normal, the steps with y = 1 pass, which are the
    // cells at height 1 with x and z of 0 or 1. An index of 0 still counts as occupied, because
    // the optional is tested and not its value.
    return glm::dot(Vec3(step) - 0.5f, normal) > 0 && grid.ColorIndexAt(Vec3i(vertex) + step - 1);
  });
}

// Checks one quad by its geometry alone.
void ExpectFace(const SubMesh& mesh, int face, const VoxelGrid& grid, Vec3i cell, Vec3 normal) {
  const Vec3 centre = Vec3(cell) + 0.5f + normal * 0.5f;
  const Color color = kPalette[*grid.ColorIndexAt(cell)];
  for (int vertex = face * 4; vertex < face * 4 + 4; ++vertex) {
    const Vec3 position = mesh.positions.at(vertex);
    // A corner lies half a cell from the centre along both sides of the face and not at all along
    // the normal. Halves are exact in floating point, so equality is enough.
    ASSERT_EQ(glm::abs(position - centre), (1.0f - glm::abs(normal)) * 0.5f);
    ASSERT_EQ(mesh.colors.at(vertex), IsOccluded(grid, position, normal) ? (color * 0.75f).WithAlpha(1) : color);
    ASSERT_EQ(mesh.uv.at(vertex), Vec2(0));
  }
  // Two halves of a quad share a diagonal, whose ends add up to twice the centre. With the four
  // corners that makes six times the centre; any other pairing of the halves misses it.
  Vec3 sum(0);
  for (const int first : {face * 6, face * 6 + 3}) {
    const auto corner = [&](int i) { return mesh.positions.at(mesh.indices.at(first + i)); };
    ASSERT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), normal);
    sum += corner(0) + corner(1) + corner(2);
  }
  ASSERT_EQ(sum, centre * 6.0f) << "the two triangles overlap";
}

TEST(Mesher, AgreesWithPlainGeometryOnRandomGrids) {
  const Vec3i normals[] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}};
  std::mt19937 random(1);
  for (int round = 0; round < 60; ++round) {
    // A size may be 0, so empty grids take part too and must still give one sub-mesh, without
    // faces.
    const Vec3i size{random() % 7, random() % 7, random() % 70};
    const auto density = random() % 100;
    // With a density of 0 about one cell in a hundred is filled, with 99 all of them.
    const VoxelGrid grid = GridWhere(size, [&](Vec3i) { return random() % 100 <= density; });
    VoxelHelper mesher(grid, kPalette);
    mesher.setDebugInfo(false, true, kBlack, 0.25f);
    const std::vector<SubMesh> meshes = mesher.BuildChunkUnlimit();

    int faces = 0;
    for (const Vec3i cell : CellsInMeshingOrder(size)) {
      for (const Vec3i normal : normals) {
        if (!grid.ColorIndexAt(cell) || grid.ColorIndexAt(cell + normal)) continue;
        // A failed ASSERT leaves only ExpectFace, so this wrapper is what ends the test at the
        // first bad face.
        ASSERT_NO_FATAL_FAILURE(ExpectFace(meshes[0], faces++, grid, cell, normal)) << "round " << round;
      }
    }
    EXPECT_THAT(FaceCounts(meshes), ElementsAre(faces));
  }
}

TEST(Mesher, MarksCornersWithTheDebugColourOnlyWhileOcclusionIsOn) {
  // The cell (1, 1, 0) stands beside the top of (0, 0, 0) and occludes its two corners at x = 1,
  // which are the last two of the quad.
  const VoxelGrid step = GridWhere({2, 2, 1}, [](Vec3i cell) { return cell != Vec3i(0, 1, 0); });
  VoxelHelper mesher(step, kPalette);
  for (const bool occlusion : {true, false}) {
    mesher.setDebugInfo(true, occlusion, kTransparent, 0.5f);
    SubMesh top;
    mesher.BuildBlockButOneFace({0, 0, 0}, FaceType::Top, top);
    const Color corner = occlusion ? kTransparent : kPalette[0];
    EXPECT_THAT(top.colors, ElementsAre(kPalette[0], kPalette[0], corner, corner));
  }
}

TEST(Mesher, EndsASubMeshWithTheCellThatFillsIt) {
  const auto looseCubes = [](int count) {
    // Cells with an even sum touch only at edges, so each shows six faces. The count goes down
    // only for those cells, because the sum is tested first.
    return GridWhere({40, 20, 40}, [&](Vec3i cell) { return (cell.x + cell.y + cell.z) % 2 == 0 && count-- > 0; });
  };
  // 2,709 cubes have 16,254 faces and 65,016 vertices. The last cube fills the sub-mesh exactly,
  // and an empty one follows it.
  EXPECT_THAT(FaceCounts(VoxelHelper(looseCubes(2709), kPalette).BuildChunkUnlimit()), ElementsAre(16'254, 0));

  const VoxelGrid many = looseCubes(12'000);
  const VoxelHelper mesher(many, kPalette);
  const std::vector<SubMesh> meshes = mesher.BuildChunkUnlimit();
  EXPECT_THAT(FaceCounts(meshes), ElementsAre(16'254, 16'254, 16'254, 16'254, 6'984));
  EXPECT_EQ(std::ranges::max(meshes[1].indices), 65'015u);
  // Without the split, 72,000 faces need 288,000 vertices in one mesh, so the indices outgrow 16
  // bits.
  EXPECT_EQ(std::ranges::max(mesher.BuildChunk().indices), 287'999u);
}

TEST(Mesher, ClosesEachLayerAndSkipsEmptyOnes) {
  const VoxelGrid grid = GridWhere({2, 5, 1}, [](Vec3i cell) { return cell.y < 2 || cell == Vec3i(0, 3, 0); });
  const auto levels = VoxelHelper(grid, kPalette).BuildLevelChunk();
  // Two cells side by side show 10 faces. The layers at heights 0 and 1 touch, yet each keeps its
  // faces towards the other. The third sub-mesh is the lone cell at height 3.
  EXPECT_THAT(FaceCounts(levels.subMeshes), ElementsAre(10, 10, 6));
  EXPECT_EQ(levels.LogicLevelDict, (std::map<int, int>{{0, 0}, {1, 1}, {2, 3}}));
}

TEST(PaintingFace, FlattensTheFrontMostVoxels) {
  VoxelGrid grid({3, 2, 6});
  grid.Set({2, 1, 3}, 1);
  grid.Set({2, 1, 5}, 2);
  PaintingGrid face = PaintingGrid::FrontOf(grid);
  const SubMesh mesh = VoxelHelper::BuildPaintingChunk(face, kPalette).at(0);

  EXPECT_THAT(mesh.positions, ElementsAre(Vec3(2, 1, 0), Vec3(2, 2, 0), Vec3(3, 2, 0), Vec3(3, 1, 0)));
  EXPECT_THAT(mesh.indices, ElementsAre(0, 1, 2, 2, 3, 0));
  EXPECT_THAT(mesh.colors, Each(kPalette[1]));
  // In a face 3 wide, (2, 1) has the flat index 5. So would (5, 0) and (-1, 2), which is why each
  // axis needs its own bounds check.
  for (const Vec3i cell : {Vec3i(0, 0, 0), Vec3i(5, 0, 0), Vec3i(-1, 2, 0), Vec3i(2, 1, 3)})
    EXPECT_FALSE(face.At(cell));
}

TEST(PaintingFace, SplitsInRowOrder) {
  PaintingGrid face = PaintingGrid::FrontOf(GridWhere({100, 30, 1}, [](Vec3i) { return true; }));
  EXPECT_THAT(FaceCounts(VoxelHelper::BuildPaintingChunk(face, kPalette)), ElementsAre(1500, 1500, 0));
  // Cell (99, 14) is quad 1,499 and starts at vertex 5,996. Row 15 opens the second sub-mesh,
  // where (1, 15) is quad 1 and starts at vertex 4.
  EXPECT_THAT(*face.At({99, 14, 0}), testing::FieldsAre(testing::_, 5996, 0));
  EXPECT_THAT(*face.At({1, 15, 0}), testing::FieldsAre(testing::_, 4, 1));
}

TEST(PaintingFace, StandsEachNumberUprightOnItsQuad) {
  CapturedLog log;
  std::vector<Vec2> uv(4);
  VoxelHelper::CalculateFaceUVByNumber(10, 0, uv);
  // The numbers lie in 8 rows of 8, each an eighth of the texture wide. 10 is in column 2 of row
  // 1, so it starts at (0.25, 0.125).
  EXPECT_THAT(uv, ElementsAre(Vec2(0.25, 0.125), Vec2(0.25, 0.25), Vec2(0.375, 0.25), Vec2(0.375, 0.125)));
  VoxelHelper::CalculateFaceUVByNumber(64, 0, uv);
  // 64 would be in row 8, just past the texture. The coordinates are written all the same, along
  // with the log line.
  EXPECT_EQ(uv[0], Vec2(0, 1));
  EXPECT_THAT(log.lines, ElementsAre("CalculateFaceUVByNumber is out of size"));
}

}  // namespace
