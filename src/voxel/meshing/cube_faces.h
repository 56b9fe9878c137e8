#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace VoxelEngine2 {

enum class FaceType { Top, Bottom, Left, Right, Front, Back };

// One side of the cell from (0, 0, 0) to (1, 1, 1).
struct CubeFace {
  FaceType type;
  engine::Vec3i normal;  // Also the step to the cell that would hide the face.

  // The four vertices are corner, corner + up, corner + up + right and corner + right.
  engine::Vec3i corner, up, right;
  bool reversed;  // Seen from outside, the vertices run clockwise.
};

// In the order in which a cell's faces are built.
inline constexpr std::array<CubeFace, 6> kCubeFaces{{
    // clang-format off
    // type            normal        corner     up         right      reversed
    {FaceType::Left,   {-1,  0,  0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, false},
    {FaceType::Right,  { 1,  0,  0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true},
    {FaceType::Top,    { 0,  1,  0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, true},
    {FaceType::Bottom, { 0, -1,  0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, false},
    {FaceType::Front,  { 0,  0, -1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, true},
    {FaceType::Back,   { 0,  0,  1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, false},
    // clang-format on
}};

constexpr const CubeFace& FaceOf(FaceType type) { return *std::ranges::find(kCubeFaces, type, &CubeFace::type); }

inline constexpr int kQuadVertices = 4;

// Where each vertex of a face lies along its right (x) and its up (y).
inline constexpr std::array<engine::Vec2i, kQuadVertices> kQuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

}  // namespace VoxelEngine2
