/*
 * Draws models as flat pictures: the face enlarged to whole pixels, and the solid seen from an
 * angle by a small software renderer with a depth buffer. The sheet puts three such views of each
 * model side by side on coloured paper, with the models drawn in parallel.
 */
#include "bake/models/pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/parallel.h"
#include "bake/sculpt/clay.h"
#include "voxel/meshing/cube_faces.h"

namespace bake {

using namespace engine;
using namespace VoxelEngine2;

namespace {

constexpr int kTile = 330;
// Smaller than a tile by 14, which leaves a margin of 7 on each side of a full view.
constexpr int kView = 316;
constexpr int kViewsPerModel = 3;
constexpr Color8 kPaper{251, 248, 255};

// Darker for a face that is turned from the light, and for one in a corner.
float Brightness(const VoxelGrid& grid, Vec3i cell, const CubeFace& face, Vec3 normalInView) {
  constexpr Vec3 kToLight{-0.3f, 0.65f, -0.7f};
  // Looks at the layer of cells in front of the face: each filled neighbour there is a wall that
  // shades it.
  const auto rises = [&](Vec3i aside) { return grid.ColorIndexAt(cell + face.normal + aside).has_value(); };
  const int walls = rises(face.up) + rises(-face.up) + rises(face.right) + rises(-face.right);
  // Runs from 0.62, turned away with four walls, to about 1.06, facing the light with none.
  return 0.78f + 0.28f * std::max(glm::dot(normalInView, kToLight), 0.0f) - 0.04f * walls;
}

// The model seen from a little above and turned by `yaw`, without perspective.
Picture TurnedView(const Model& model, float yaw) {
  constexpr float kPitch = -22;
  const glm::mat3 turn = glm::mat3_cast(AngleAxis(kPitch, kRight) * AngleAxis(yaw, kUp));
  const Vec3 size = model.grid.Size();
  // The sides of the upright box that just holds the turned grid, from the absolute columns of the
  // rotation.
  const Vec3 extent = glm::abs(turn[0]) * size.x + glm::abs(turn[1]) * size.y + glm::abs(turn[2]) * size.z;
  // The -1 keeps rounding inside the picture: the wider side runs from 0.5 to 315.5, so the
  // indices are 0 to 315.
  const float zoom = (kView - 1) / std::max(extent.x, extent.y);
  // Samples lie at most two thirds of a pixel apart, which leaves no holes in a face. A zoom of 10
  // gives 16 steps along an edge.
  const int samples = int(zoom * 1.5f) + 1;

  Picture picture(kView, kView);
  std::vector<float> depths(picture.pixels.size(), INFINITY);
  const auto plot = [&](Vec3 point, Color8 color) {
    const Vec3 seen = turn * (point - size / 2.0f) * zoom + kView / 2.0f;
    float& depth = depths[int(seen.y) * kView + int(seen.x)];
    // A smaller z is nearer to the viewer; at equal depth the first colour stays.
    if (seen.z >= depth) return;
    depth = seen.z;
    picture.At(int(seen.x), int(seen.y)) = color;
  };

  CellBox{Vec3i(0), model.grid.Size() - 1}.ForEach([&](Vec3i cell) {
    const auto colorIndex = model.grid.ColorIndexAt(cell);
    for (const CubeFace& face : kCubeFaces) {
      // A face that touches a filled cell cannot be seen, so it is not drawn.
      if (!colorIndex || model.grid.ColorIndexAt(cell + face.normal)) continue;
      const float brightness = Brightness(model.grid, cell, face, turn * Vec3(face.normal));
      const Color8 color = Color8::From((model.colors[*colorIndex] * brightness).WithAlpha(1));
      CellBox{Vec3i(0), {samples, samples, 0}}.ForEach([&](Vec3i sample) {
        plot(Vec3(cell + face.corner) + Vec3(face.right * sample.x + face.up * sample.y) / float(samples), color);
      });
    }
  });
  return picture;
}

void PasteCentred(const Picture& picture, Vec2i tile, Picture& sheet) {
  const Vec2i corner = tile * kTile + (kTile - Vec2i(picture.width, picture.height)) / 2;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Transparent pixels are skipped, so the paper shows through around the model.
      if (picture.At(x, y).a) sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
    }
  }
}

}  // namespace

Picture Thumbnail(const Model& model, int side) {
  // Whole pixels per cell keep the squares equal: a side of 316 and a face 40 cells wide give 7, a
  // picture 280 wide. The scale is at least 1, so a face with more cells than `side` gives a
  // larger picture.
  const int scale = std::max(side / std::max(model.FaceSize().x, model.FaceSize().y), 1);
  Picture picture(model.FaceSize().x * scale, model.FaceSize().y * scale);
  for (const VoxelInfo& cell : model.cells) {
    const Vec2i corner = Vec2i(cell.x, cell.y) * scale;
    for (int row = 0; row < scale; ++row) {
      std::fill_n(&picture.At(corner.x, corner.y + row), scale, Color8{cell.r, cell.g, cell.b});
    }
  }
  return picture;
}

Picture ContactSheet(std::span<const Model> models) {
  // Counting at least one model keeps the columns above zero, so an empty list gives one blank
  // row.
  const int count = std::max(int(models.size()), 1);
  // Keeps the sheet roughly square, as each model takes three tiles across. Ten models give 2
  // columns and 5 rows, a sheet of 1980 by 1650.
  const int columns = int(std::ceil(std::sqrt(float(count) / kViewsPerModel)));
  const int rows = (count + columns - 1) / columns;
  Picture sheet(columns * kViewsPerModel * kTile, rows * kTile, kPaper);
  // Each model paints only its own three tiles, so the threads can share the sheet without a lock.
  InParallel(models.size(), [&](size_t index) {
    const Model& model = models[index];
    // Row 0 is at the bottom of the picture, so the row is counted from the top: with 2 columns
    // and 5 rows, model 3 starts at tile (3, 3).
    Vec2i tile(index % columns * kViewsPerModel, rows - 1 - index / columns);
    // The two turned views are 180 degrees apart, so together they show all four upright sides.
    for (const Picture& view : {Thumbnail(model, kView), TurnedView(model, 35), TurnedView(model, 215)}) {
      PasteCentred(view, tile, sheet);
      ++tile.x;
    }
  });
  return sheet;
}

}  // namespace bake
