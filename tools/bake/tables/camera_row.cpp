#include "bake/tables/camera_row.h"

#include <algorithm>
#include <cmath>

#include "bake/sculpt/clay.h"

namespace bake {

using namespace engine;

namespace {

// The face is centred on the screen, so it has the same room above as the palette leaves below. Height is scarcest
// on a 1080 x 1920 screen and width on a 1080 x 2400 one. These are shares of the screen's height, less a margin.
constexpr float kFreeHeight = 1040.0f / 1920;
constexpr float kFreeWidth = 1020.0f / 2400;

// A tap flies in to size 7, which must be a step closer and leave a little room to zoom further.
constexpr int kNearestSize = 6;
constexpr int kSmallestOpeningSize = 10;
constexpr float kZoomOutRoom = 1.25f;

constexpr int kPaintingDepth = -50;
constexpr float kShowFieldOfView = 60;

constexpr int kReplaySteps = 80;  // of 0.05 s
constexpr int kRevealSteps = 15;

// An orthographic size is half the view's height.
int OpeningSize(Vec2 face) {
  const float size = std::max(face.y / kFreeHeight, face.x / kFreeWidth) / 2;
  return std::max(int(std::ceil(size)), kSmallestOpeningSize);
}

// How far from the grid's centre the camera must orbit for every voxel to stay in the free area at any yaw.
int ShowDistance(const VoxelEngine2::VoxelGrid& grid) {
  const float viewSlope = std::tan(glm::radians(kShowFieldOfView / 2));
  const float halfWidthSine = std::sin(std::atan(viewSlope * kFreeWidth));
  // The replay shows the face flat at the grid's front, nearer than the voxels at its edges.
  const Vec3 half = Vec3(grid.Size()) / 2.0f;
  float distance = half.z + std::max(half.x / kFreeWidth, half.y / kFreeHeight) / viewSlope;
  CellBox{Vec3i(0), grid.Size() - 1}.ForEach([&](Vec3i cell) {
    if (!grid.ColorIndexAt(cell)) return;
    const Vec3 farCorner = glm::abs(Vec3(cell) + 0.5f - half) + 0.5f;
    const float radius = glm::length(Vec2(farCorner.x, farCorner.z));
    distance = std::max({distance, radius / halfWidthSine, radius + farCorner.y / (viewSlope * kFreeHeight)});
  });
  return int(std::ceil(distance));
}

int PerStep(size_t cells, int steps) { return std::max(int(std::lround(double(cells) / steps)), 1); }

}  // namespace

table::mapinfoDefine CameraRow(const Model& model) {
  const Vec2i centre = model.FaceSize() / 2;
  const int size = OpeningSize(model.FaceSize());

  table::mapinfoDefine row;
  row.Posx = row.Revert_X = row.ResetX = centre.x;
  row.Posy = row.Revert_Y = row.ResetY = centre.y;
  row.Posz = row.Revert_Z = row.ResetZ = kPaintingDepth;
  row.Size = row.Revert_Size = row.ResetSize = row.ShowSize = size;
  row.MinSize = kNearestSize;
  row.MaxSize = int(size * kZoomOutRoom);
  row.ShowZ = -ShowDistance(model.grid);
  row.ColorR = row.ColorG = row.ColorB = 255;
  row.Rate = PerStep(model.cells.size(), kReplaySteps);
  row.RfSpeed = PerStep(model.cells.size(), kRevealSteps);
  return row;
}

}  // namespace bake
