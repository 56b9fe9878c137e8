#pragma once

#include <span>

#include "engine/core/picture.h"
#include "voxel/diorama/diorama.h"

namespace bake {

struct MeshedPiece {
  const Diorama::Piece* piece;
  VoxelEngine2::SubMesh quads;
};

// A square picture of the scene with those pieces in it, from a corner and without perspective, in its own light and
// before its own sky. It is drawn without a graphics driver, so that it is the same wherever the game is built.
engine::Picture ScenePicture(const Diorama& scene, std::span<const MeshedPiece> pieces, int side);

}  // namespace bake
