#pragma once

#include <string>
#include <vector>

#include "data/record/fields.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "voxel/meshing/merge_faces.h"
#include "voxel/meshing/voxel_helper.h"

// A decorated scene as its author describes it (docs/content.md) and the baker completes it. The game builds the scene
// from it, and the baker the scene's picture. Places are in the cells of the terrain's text.
struct Diorama {
  // The resource that lists every scene's, in the order of the scenes' numbers; and the folder of their shapes.
  static constexpr char kListPath[] = "Scenery/scenes";
  static constexpr char kShapeFolder[] = "Scenery/Shapes";

  // Something made of voxels, and how it stands.
  struct Piece {
    std::string name;
    engine::Vec3 at{0};  // The middle of its lowest layer.
    float turn = 0;      // Degrees, clockwise from above.
    float scale = 1;     // One of its cells, in those of the terrain.
    // Far from the ground, like a cloud: it takes more light, casts no shadow and stays out of the scene's picture.
    bool isAloft = false;
    engine::Vec3 size{0};  // In its own cells. The baker fills it in.

    RECORD_FIELDS(name, at, turn, scale, isAloft, size);
  };

  // Where something looks from: degrees above the horizon, and clockwise around the scene from its front.
  struct Bearing {
    float pitch = 0, yaw = 0;

    engine::Vec3 Angles() const { return {pitch, yaw, 0}; }

    RECORD_FIELDS(pitch, yaw);
  };

  struct Sky {
    engine::Color8 top, horizon, bottom;

    RECORD_FIELDS(top, horizon, bottom);
  };

  // Where a piece's centre is in the world, and how large one of its cells is there.
  engine::Vec3 CentreOf(const Piece& piece) const;
  float CellSizeOf(const Piece& piece) const { return cellSize * piece.scale; }

  std::string name;
  float cellSize = 0.08f;  // In world units.
  engine::Vec3 focus{0};   // What the camera first looks at and circles: the world's origin.
  Bearing camera{38, 0};
  float cameraDistance = 20;
  Bearing sun{50, 40};
  engine::Color8 sunlight{255, 255, 255};
  Sky sky{{143, 203, 255}, {234, 246, 255}, {234, 246, 255}};

  Piece terrain;                   // Has no name in a scene that has not been described.
  std::vector<Piece> models;       // The player's, which are hidden until they are placed.
  std::vector<Piece> decorations;  // These lie loose: a finger can slide them.

  RECORD_FIELDS(name, cellSize, focus, camera, cameraDistance, sun, sunlight, sky, terrain, models, decorations);
};

// The quads of a piece, around its centre, with shaded corners and as few as show it.
VoxelEngine2::SubMesh MeshPiece(const VoxelEngine2::VoxelGrid& grid, const VoxelEngine2::Palette& colors);

// The same picture from fewer quads still, which take their colours and shades from an atlas: for the shader for atlas
// voxels, with "_CornerShade" at kCornerShade. They are also the piece's shape, for its shadow.
VoxelEngine2::AtlasMesh MeshPieceOverAtlas(const VoxelEngine2::VoxelGrid& grid, const VoxelEngine2::Palette& colors);
