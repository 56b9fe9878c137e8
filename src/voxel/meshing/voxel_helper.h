#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "voxel/grid/painting_grid.h"
#include "voxel/grid/palette.h"
#include "voxel/grid/voxel_grid.h"
#include "voxel/meshing/cube_faces.h"

namespace VoxelEngine2 {

// Quads with four vertices of their own each. One unit is one cell.
struct SubMesh {
  std::vector<engine::Vec3> positions;
  std::vector<std::uint32_t> indices;
  std::vector<engine::Color> colors;
  std::vector<engine::Vec2> uv;

  int FaceCount() const { return positions.size() / kQuadVertices; }
  void Reserve(int faces);
};

// Turns a grid into quads, one for every face that looks onto an empty cell or out of the grid.
// The grid and the palette must outlive it.
class VoxelHelper {
 public:
  static constexpr int verticeMax = 65'000;  // Leaves room for one more cell below the limit of 16-bit indices.
  static constexpr int faceMax = verticeMax / kQuadVertices;
  static constexpr int paintingfaceMax = 1'500;
  static constexpr int uvNumMax = 8;  // Glyphs in a row or a column of the number atlas.
  static constexpr float uvStep = 1.0f / uvNumMax;

  struct LevelChunks {
    std::vector<SubMesh> subMeshes;
    std::map<int, int> LogicLevelDict;  // The y of each sub-mesh's layer.
  };

  // Which of a face's four vertices lies at each of kQuadCorners, for someone who looks at the face from outside.
  using CornerTable = std::array<int, kQuadVertices>;

  static constexpr CornerTable AO_CONNER(int leftdown, int leftup, int rightup, int rightdown) {
    return {leftdown, leftup, rightup, rightdown};
  }

  // From outside, a face whose vertices run anticlockwise is seen mirrored.
  static constexpr CornerTable Change_AO_CONNER(FaceType type) {
    return FaceOf(type).reversed ? AO_CONNER(0, 1, 2, 3) : AO_CONNER(3, 2, 1, 0);
  }

  VoxelHelper(const VoxelGrid& grid, const Palette& palette) : m_allBlocks(grid), custom_palette(palette) {}

  // Ambient occlusion, which starts off: a corner that touches another cell loses `AOStrength` of its brightness,
  // or takes `debugAOCol` in the debug mode.
  void setDebugInfo(bool isDebugAO, bool caculateAO, engine::Color debugAOCol, float AOStrength);

  // The whole model. A sub-mesh ends with the cell that brings it to faceMax, so the last one may be empty.
  std::vector<SubMesh> BuildChunkUnlimit() const;

  // The whole model in one piece, however large.
  SubMesh BuildChunk() const;
  // That piece, and the colours of its vertices as they would be with no corner shaded: the second has only colours.
  std::pair<SubMesh, SubMesh> BuildChunkAndPlainChunk() const;

  // One sub-mesh for each layer that has cells, closed above and below.
  LevelChunks BuildLevelChunk() const;

  // These add faces of one occupied cell and return how many: those that can be seen; those and the top and the
  // bottom; the given one.
  int BuildBlock(engine::Vec3i cell, SubMesh& mesh) const;
  int BuildBlockUnCombined(engine::Vec3i cell, SubMesh& mesh) const;
  int BuildBlockButOneFace(engine::Vec3i cell, FaceType type, SubMesh& mesh) const;

  bool ExistBlock(engine::Vec3i cell) const { return m_allBlocks.ColorIndexAt(cell).has_value(); }
  bool CheckNeedBuildFace(engine::Vec3i neighbour) const { return !ExistBlock(neighbour); }

  // The first adds all of a quad but its colours, the second those.
  static void BuildFace(engine::Vec3 corner, engine::Vec3 up, engine::Vec3 right, bool reversed, SubMesh& mesh);
  static void paintCol(engine::Color color, SubMesh& mesh);

  // The painting face in the plane z = 0, bottom row first, paintingfaceMax quads to a sub-mesh; the last one may be
  // empty. Tells each block where its quad is.
  static std::vector<SubMesh> BuildPaintingChunk(PaintingGrid& grid, const Palette& palette);

  // Points the quad that starts at `firstVertex` at the atlas's glyph for a number from 0 to 63.
  static void CalculateFaceUVByNumber(int number, int firstVertex, std::span<engine::Vec2> uv);

 private:
  // Bit i stands for kCubeFaces[i].
  using FaceSet = std::uint8_t;

  struct SurfaceCell {
    engine::Vec3i cell;
    FaceSet faces;
  };

  // The cells that have a face to show, layer by layer from the bottom, z innermost.
  std::vector<SurfaceCell> FindSurface() const;
  SubMesh BuildSurface(std::span<const SurfaceCell> cells) const;

  FaceSet VisibleFaces(engine::Vec3i cell) const;
  int BuildFaces(engine::Vec3i cell, FaceSet faces, SubMesh& mesh) const;
  void CheckArround(const VoxelGrid::Slot* slot, const CubeFace& face, engine::Color* colors) const;
  engine::Color Darkened(engine::Color color) const;

  static void PreSetUV(SubMesh& mesh);

  const VoxelGrid& m_allBlocks;
  const Palette& custom_palette;
  bool isDebugAO = false;
  bool caculateAO = false;
  engine::Color debugAOCol;
  float AOStrength = 0;
};

}  // namespace VoxelEngine2
