/*
 * Turns voxel cells into coloured quads. A build of the whole model scans the grid for cells with
 * open sides, keeps those sides as a set of bits and then builds one quad for each bit; the
 * layered build goes cell by cell instead. All quads here pass through one routine that appends
 * positions, uv and indices, and their colours must follow at once so that the arrays stay
 * parallel. The painting face comes from a flat grid whose blocks record where their quads begin.
 */
#include "voxel/meshing/voxel_helper.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/log.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

using Slot = VoxelGrid::Slot;

// Named after how the quad's vertices run, not the triangles: 1, 0, 2 turns an anticlockwise quad
// round. Either way the cross product of a triangle's edges points out of the cell, and SortByFace
// recognises a face by that.
constexpr std::array<std::uint32_t, 6> kClockwiseQuad{0, 1, 2, 2, 3, 0};
constexpr std::array<std::uint32_t, 6> kAnticlockwiseQuad{1, 0, 2, 3, 2, 0};

// The bit is the place in kCubeFaces, not the enum's value: Top is third there, so it gives 4.
constexpr std::uint8_t BitOf(FaceType type) { return 1 << (&FaceOf(type) - kCubeFaces.data()); }

// Fills `faces` with the visible faces of as many cells along z, from `first` on. Whole rows without a branch, so that
// the compiler can test many cells at once: nearly all cells of a model are air or buried.
void FindVisibleFaces(const VoxelGrid& grid, Vec3i first, std::span<std::uint8_t> faces) {
  const Slot* const row = grid.SlotAt(first);
  std::array<const Slot*, kCubeFaces.size()> neighbours;
  // A step has the same offset from any cell, so one pointer for each side serves the whole row.
  // In a 4 x 4 x 4 grid the steps along x, y and z are 6, 36 and 1 slots.
  std::ranges::transform(kCubeFaces, neighbours.begin(),
                         [&](const CubeFace& face) { return row + grid.Offset(face.normal); });
  for (size_t z = 0; z < faces.size(); ++z) {
    std::uint8_t open = 0;
    for (size_t i = 0; i < neighbours.size(); ++i) open |= neighbours[i][z] == VoxelGrid::kEmpty ? 1 << i : 0;
    faces[z] = row[z] == VoxelGrid::kEmpty ? 0 : open;
  }
}

}  // namespace

void SubMesh::Reserve(int faces) {
  positions.reserve(faces * kQuadVertices);
  indices.reserve(faces * kClockwiseQuad.size());
  colors.reserve(faces * kQuadVertices);
  uv.reserve(faces * kQuadVertices);
}

void VoxelHelper::setDebugInfo(bool isDebugAO, bool caculateAO, Color debugAOCol, float AOStrength) {
  this->isDebugAO = isDebugAO;
  this->caculateAO = caculateAO;
  this->debugAOCol = debugAOCol;
  this->AOStrength = AOStrength;
}

std::vector<SubMesh> VoxelHelper::BuildChunkUnlimit() const {
  const std::vector<SurfaceCell> surface = FindSurface();
  std::vector<SubMesh> subMeshes;
  auto first = surface.begin();
  int faces = 0;
  for (auto cell = first; cell != surface.end(); ++cell) {
    faces += std::popcount(cell->faces);
    // A cell is never split. With at most 6 faces to a cell, a sub-mesh ends at 16,255 faces or
    // fewer, which is 65,020 vertices and still fits 16-bit indices.
    if (faces < faceMax) continue;
    subMeshes.push_back(BuildSurface({first, cell + 1}));
    first = cell + 1;
    faces = 0;
  }
  subMeshes.push_back(BuildSurface({first, surface.end()}));
  return subMeshes;
}

SubMesh VoxelHelper::BuildChunk() const { return BuildSurface(FindSurface()); }

std::pair<SubMesh, SubMesh> VoxelHelper::BuildChunkAndPlainChunk() const {
  // Both results come from this one list, so a colour index means the same vertex in each.
  const std::vector<SurfaceCell> surface = FindSurface();
  SubMesh faces = BuildSurface(surface);
  SubMesh plain;
  plain.colors.reserve(faces.colors.size());
  // In the order in which BuildFaces goes through a cell's faces.
  for (const auto& [cell, set] : surface) {
    const Color color = custom_palette[VoxelGrid::ToColorIndex(*m_allBlocks.SlotAt(cell))];
    plain.colors.insert(plain.colors.end(), std::popcount(set) * kQuadVertices, color);
  }
  return {std::move(faces), std::move(plain)};
}

VoxelHelper::LevelChunks VoxelHelper::BuildLevelChunk() const {
  const Vec3i size = m_allBlocks.Size();
  LevelChunks levels;
  for (int y = 0; y < size.y; ++y) {
    SubMesh layer;
    for (int x = 0; x < size.x; ++x) {
      for (int z = 0; z < size.z; ++z) {
        // The test is needed because the top and bottom are built unasked: an empty slot would
        // give them colour index 255.
        if (ExistBlock({x, y, z})) BuildBlockUnCombined({x, y, z}, layer);
      }
    }
    if (layer.FaceCount() == 0) continue;
    // Must precede the push, while the size is still this layer's index.
    levels.LogicLevelDict[levels.subMeshes.size()] = y;
    levels.subMeshes.push_back(std::move(layer));
  }
  return levels;
}

int VoxelHelper::BuildBlock(Vec3i cell, SubMesh& mesh) const { return BuildFaces(cell, VisibleFaces(cell), mesh); }

int VoxelHelper::BuildBlockUnCombined(Vec3i cell, SubMesh& mesh) const {
  return BuildFaces(cell, VisibleFaces(cell) | BitOf(FaceType::Top) | BitOf(FaceType::Bottom), mesh);
}

int VoxelHelper::BuildBlockButOneFace(Vec3i cell, FaceType type, SubMesh& mesh) const {
  // Built even when a neighbour hides it.
  return BuildFaces(cell, BitOf(type), mesh);
}

void VoxelHelper::BuildFace(Vec3 corner, Vec3 up, Vec3 right, bool reversed, SubMesh& mesh) {
  // Read before the vertices are added: for a second quad it is 4, and the clockwise indices
  // become 4, 5, 6, 6, 7, 4.
  const std::uint32_t first = mesh.positions.size();
  mesh.positions.insert(mesh.positions.end(), {corner, corner + up, corner + up + right, corner + right});
  PreSetUV(mesh);
  auto indices = reversed ? kClockwiseQuad : kAnticlockwiseQuad;
  for (std::uint32_t& index : indices) index += first;
  mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
}

std::vector<SubMesh> VoxelHelper::BuildPaintingChunk(PaintingGrid& grid, const Palette& palette) {
  constexpr CubeFace kFront = FaceOf(FaceType::Front);
  std::vector<SubMesh> subMeshes(1);
  for (int y = 0; y < grid.Size().y; ++y) {
    for (int x = 0; x < grid.Size().x; ++x) {
      VoxelBlock* block = grid.At({x, y, 0});
      if (!block) continue;
      SubMesh& mesh = subMeshes.back();
      block->subMeshIndex = subMeshes.size() - 1;
      // Also taken before the quad is added. The 1,501st block gets sub-mesh 1 and vertex 0.
      block->vertBeginIndex = mesh.positions.size();
      BuildFace(Vec3(x, y, 0), kFront.up, kFront.right, kFront.reversed, mesh);
      paintCol(palette[block->colorIndex], mesh);
      if (mesh.FaceCount() == paintingfaceMax) subMeshes.emplace_back();
    }
  }
  return subMeshes;
}

void VoxelHelper::CalculateFaceUVByNumber(int number, int firstVertex, std::span<Vec2> uv) {
  if (number < 0 || number >= uvNumMax * uvNumMax) Log::Error("CalculateFaceUVByNumber is out of size");
  const Vec2i glyph{number % uvNumMax, number / uvNumMax};
  constexpr CornerTable ao_conner = Change_AO_CONNER(FaceType::Front);
  // Number 10 is glyph (2, 1), so its uv run from 0.25 to 0.375 across and from 0.125 to 0.25 up.
  for (int i = 0; i < kQuadVertices; ++i) uv[firstVertex + ao_conner[i]] = Vec2(glyph + kQuadCorners[i]) * uvStep;
}

std::vector<VoxelHelper::SurfaceCell> VoxelHelper::FindSurface() const {
  const Vec3i size = m_allBlocks.Size();
  std::vector<SurfaceCell> surface;
  std::vector<FaceSet> row(size.z);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      FindVisibleFaces(m_allBlocks, {x, y, 0}, row);
      for (int z = 0; z < size.z; ++z) {
        if (row[z]) surface.push_back({{x, y, z}, row[z]});
      }
    }
  }
  return surface;
}

SubMesh VoxelHelper::BuildSurface(std::span<const SurfaceCell> cells) const {
  int faceCount = 0;
  // Counted first so that the vectors are allocated only once.
  for (const SurfaceCell& cell : cells) faceCount += std::popcount(cell.faces);
  SubMesh mesh;
  mesh.Reserve(faceCount);
  for (const auto& [cell, faces] : cells) BuildFaces(cell, faces, mesh);
  return mesh;
}

VoxelHelper::FaceSet VoxelHelper::VisibleFaces(Vec3i cell) const {
  FaceSet faces = 0;
  FindVisibleFaces(m_allBlocks, cell, {&faces, 1});
  return faces;
}

int VoxelHelper::BuildFaces(Vec3i cell, FaceSet faces, SubMesh& mesh) const {
  const Slot* const slot = m_allBlocks.SlotAt(cell);
  // Each round clears the lowest bit: 0b100101 builds Left, Top and Back, in that order.
  for (FaceSet left = faces; left != 0; left &= left - 1) {
    const CubeFace& face = kCubeFaces[std::countr_zero(left)];
    BuildFace(cell + face.corner, face.up, face.right, face.reversed, mesh);
    paintCol(custom_palette[VoxelGrid::ToColorIndex(*slot)], mesh);
    // Needs the colours just painted, since it reads the first and overwrites all four.
    if (caculateAO) CheckArround(slot, face, &*(mesh.colors.end() - kQuadVertices));
  }
  return std::popcount(faces);
}

// A vertex is darkened when one of the three cells that touch it in the layer in front of the face is occupied.
void VoxelHelper::CheckArround(const Slot* slot, const CubeFace& face, Color* colors) const {
  const Slot* const facing = slot + m_allBlocks.Offset(face.normal);
  const int up = m_allBlocks.Offset(face.up);
  // Goes with the mirrored table: on a face that is not reversed, i = 0 looks towards +face.right
  // and -face.up, and its entry is vertex 3, which lies at corner + right.
  const int right = m_allBlocks.Offset(face.reversed ? face.right : -face.right);  // As seen from outside.
  const CornerTable ao_conner = Change_AO_CONNER(face.type);
  // Copied before the loop, which overwrites colors[0] too.
  const Color shades[] = {colors[0], Darkened(colors[0])};
  for (int i = 0; i < kQuadVertices; ++i) {
    const int across = kQuadCorners[i].x ? right : -right;
    const int along = kQuadCorners[i].y ? up : -up;
    const bool touched = (facing[across] | facing[along] | facing[across + along]) != VoxelGrid::kEmpty;
    colors[ao_conner[i]] = shades[touched];
  }
}

Color VoxelHelper::Darkened(Color color) const {
  // At a strength of 0.2, a channel of 0.5 becomes 0.4.
  return isDebugAO ? debugAOCol : (color * (1 - AOStrength)).WithAlpha(1);
}

void VoxelHelper::paintCol(Color color, SubMesh& mesh) { mesh.colors.insert(mesh.colors.end(), kQuadVertices, color); }

// Placeholders that keep uv as long as positions, so a vertex index is valid in both.
void VoxelHelper::PreSetUV(SubMesh& mesh) { mesh.uv.insert(mesh.uv.end(), kQuadVertices, Vec2(0)); }

}  // namespace VoxelEngine2
