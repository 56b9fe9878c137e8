/*
 * Works out where a diorama's pieces stand and turns their voxels into meshes. Both ways of
 * meshing use the same corner shade, then merge the faces and move the result around its centre.
 */
#include "voxel/diorama/diorama.h"

#include "voxel/look/voxel_materials.h"
#include "voxel/meshing/merge_faces.h"

using namespace engine;
using namespace VoxelEngine2;

Vec3 Diorama::CentreOf(const Piece& piece) const {
  // With a height of 10 cells and a scale of 0.5, the centre is 2.5 terrain cells above `at`, or
  // 0.2 world units at a cell size of 0.08.
  return (piece.at + kUp * (piece.size.y * piece.scale / 2) - focus) * cellSize;
}

namespace {

SubMesh Faces(const VoxelGrid& grid, const Palette& colors) {
  VoxelHelper mesher(grid, colors);
  mesher.setDebugInfo(false, true, kBlack, kCornerShade);
  return mesher.BuildChunk();
}

SubMesh Centred(SubMesh quads, const VoxelGrid& grid) {
  // The size becomes a Vec3 before it is halved, so 5 cells give 2.5 and not 2.
  for (Vec3& position : quads.positions) position -= Vec3(grid.Size()) / 2.0f;
  return quads;
}

}  // namespace

SubMesh MeshPiece(const VoxelGrid& grid, const Palette& colors) {
  return Centred(MergeFaces(Faces(grid, colors)), grid);
}

AtlasMesh MeshPieceOverAtlas(const VoxelGrid& grid, const Palette& colors) {
  VoxelHelper mesher(grid, colors);
  mesher.setDebugInfo(false, true, kBlack, kCornerShade);
  const auto [faces, plain] = mesher.BuildChunkAndPlainChunk();
  AtlasMesh merged = MergeOverAtlas(faces, plain);
  merged.quads = Centred(std::move(merged.quads), grid);
  return merged;
}
