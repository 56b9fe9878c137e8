#include "voxel/meshing/merge_faces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <span>
#include <tuple>

using namespace engine;

namespace VoxelEngine2 {
namespace {

// Where one quad's corner meets another's side, rounding would open pinholes. So quads overlap by this much of a cell.
constexpr float kOverlap = 0.004f;

// A rectangle in a plane. x runs along its face's right, and y along its up.
struct Patch {
  int plane;
  Vec2i corner;
  Vec2i size{1};
  std::array<Color8, kQuadVertices> colors;
  int firstQuad;  // Of the faces, the one that it began as.

  // Whether its colours are the same at both ends of an axis.
  bool IsEvenAlong(int axis) const {
    return axis == 0 ? colors[0] == colors[3] && colors[1] == colors[2]
                     : colors[0] == colors[1] && colors[3] == colors[2];
  }

  bool IsContinuedBy(const Patch& next, int axis) const {
    const int across = 1 - axis;
    return next.plane == plane && next.corner[across] == corner[across] && next.size[across] == size[across] &&
           next.corner[axis] == corner[axis] + size[axis] && next.colors == colors && IsEvenAlong(axis);
  }
};

using PatchesByFace = std::array<std::vector<Patch>, kCubeFaces.size()>;

PatchesByFace SortByFace(const SubMesh& faces) {
  PatchesByFace patches;
  const size_t indicesPerQuad = faces.indices.size() / std::max(faces.FaceCount(), 1);
  for (int quad = 0; quad < faces.FaceCount(); ++quad) {
    const auto vertex = [&](int index) { return faces.positions[faces.indices[quad * indicesPerQuad + index]]; };
    const Vec3i normal = glm::cross(vertex(1) - vertex(0), vertex(2) - vertex(0));
    const auto face = std::ranges::find(kCubeFaces, normal, &CubeFace::normal);
    const auto along = [&](Vec3 axis) { return int(glm::dot(faces.positions[quad * kQuadVertices], axis)); };

    Patch patch{.plane = along(normal), .corner = {along(face->right), along(face->up)}, .firstQuad = quad};
    std::ranges::transform(std::span(faces.colors).subspan(quad * kQuadVertices, kQuadVertices), patch.colors.begin(),
                           Color8::From);
    patches.at(face - kCubeFaces.begin()).push_back(patch);
  }
  return patches;
}

std::vector<Patch> JoinAlong(int axis, std::vector<Patch> patches) {
  std::ranges::sort(patches, {}, [axis](const Patch& patch) {
    return std::tuple(patch.plane, patch.corner[1 - axis], patch.corner[axis]);
  });
  std::vector<Patch> joined;
  for (const Patch& patch : patches) {
    if (!joined.empty() && joined.back().IsContinuedBy(patch, axis)) {
      joined.back().size[axis] += patch.size[axis];
    } else {
      joined.push_back(patch);
    }
  }
  return joined;
}

// Adds its positions, its indices and, when asked, its colours.
void AddQuad(const CubeFace& face, const Patch& patch, SubMesh& mesh, bool withColors = true) {
  const Vec2 corner = Vec2(patch.corner) - kOverlap, size = Vec2(patch.size) + 2 * kOverlap;
  const Vec3 right = face.right, up = face.up;
  VoxelHelper::BuildFace(Vec3(face.normal * patch.plane) + right * corner.x + up * corner.y, up * size.y,
                         right * size.x, face.reversed, mesh);
  if (withColors) mesh.colors.insert(mesh.colors.end(), patch.colors.begin(), patch.colors.end());
}

std::vector<Patch> JoinedShape(std::vector<Patch> patches) {
  for (Patch& patch : patches) patch.colors.fill(Color8::From(kWhite));
  return JoinAlong(1, JoinAlong(0, std::move(patches)));
}

// The faces of one direction, in rows: by plane, then up, then right. A quad of its shape covers faces side by side.
class FacesInRows {
 public:
  explicit FacesInRows(std::span<const Patch> patches) {
    for (const Patch& patch : patches)
      faces_.push_back({{patch.plane, patch.corner.y, patch.corner.x}, patch.firstQuad});
    std::ranges::sort(faces_, {}, &Face::place);
  }

  // The quads of the unit faces from that corner on, along its right, which must all be there.
  auto RowFrom(int plane, Vec2i corner) const {
    const auto first = std::ranges::lower_bound(faces_, std::array{plane, corner.y, corner.x}, {}, &Face::place);
    return [first](int x) { return first[x].quad; };
  }

 private:
  struct Face {
    std::array<int, 3> place;
    int quad;
  };

  std::vector<Face> faces_;
};

// Where each quad's texels begin, with a texel of margin all round, in rows as high as their highest.
struct Shelves {
  explicit Shelves(std::span<const Vec2i> sizes) : origins(sizes.size()) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t quad) { return sizes[quad].y; });
    int area = 0, widest = 1;
    for (const Vec2i size : sizes) {
      area += (size.x + 2) * (size.y + 2);
      widest = std::max(widest, size.x + 2);
    }
    extent.x = std::max(widest, int(std::bit_ceil(unsigned(std::ceil(std::sqrt(double(area)))))));
    Vec2i next(0);
    int rowHeight = 0;
    for (const size_t quad : order) {
      const Vec2i size = sizes[quad] + 2;
      if (next.x + size.x > extent.x) next = {0, next.y + std::exchange(rowHeight, 0)};
      origins[quad] = next;
      next.x += size.x;
      rowHeight = std::max(rowHeight, size.y);
    }
    extent.y = std::max(1, next.y + rowHeight);
  }

  std::vector<Vec2i> origins;
  Vec2i extent{0};
};

Color8 TexelOf(const SubMesh& faces, const SubMesh& plain, int quad) {
  const size_t first = size_t(quad) * kQuadVertices;
  Color8 texel = Color8::From(plain.colors[first]);
  texel.a = 0;
  for (int corner = 0; corner < kQuadVertices; ++corner) {
    if (faces.colors[first + corner] != plain.colors[first + corner]) texel.a |= 1 << corner;
  }
  return texel;
}

}  // namespace

SubMesh MergeFaces(const SubMesh& faces) {
  PatchesByFace patches = SortByFace(faces);
  SubMesh merged;
  for (size_t face = 0; face < kCubeFaces.size(); ++face) {
    for (const Patch& patch : JoinAlong(1, JoinAlong(0, std::move(patches[face])))) {
      AddQuad(kCubeFaces[face], patch, merged);
    }
  }
  return merged;
}

AtlasMesh MergeOverAtlas(const SubMesh& faces, const SubMesh& plain) {
  struct Placed {
    int face;
    Patch patch;
  };
  PatchesByFace patches = SortByFace(faces);
  std::vector<Placed> quads;
  std::vector<FacesInRows> lookUp;
  for (size_t face = 0; face < kCubeFaces.size(); ++face) {
    lookUp.emplace_back(patches[face]);
    for (const Patch& patch : JoinedShape(std::move(patches[face]))) quads.push_back({int(face), patch});
  }

  std::vector<Vec2i> sizes;
  for (const Placed& quad : quads) sizes.push_back(quad.patch.size);
  const Shelves shelves(sizes);
  AtlasMesh merged{.atlas = Picture(shelves.extent.x, shelves.extent.y)};
  for (size_t index = 0; index < quads.size(); ++index) {
    const auto& [face, patch] = quads[index];
    const Vec2i origin = shelves.origins[index];
    // The margin repeats the edge, for the overlap and for rounding.
    for (int y = -1; y <= patch.size.y; ++y) {
      const auto row = lookUp[face].RowFrom(patch.plane, patch.corner + Vec2i(0, std::clamp(y, 0, patch.size.y - 1)));
      Color8* const texels = &merged.atlas.At(origin.x + 1, origin.y + 1 + y);
      for (int x = -1; x <= patch.size.x; ++x)
        texels[x] = TexelOf(faces, plain, row(std::clamp(x, 0, patch.size.x - 1)));
    }
    AddQuad(kCubeFaces[face], patch, merged.quads, false);
    const auto uv = std::span(merged.quads.uv).last(kQuadVertices);
    for (int corner = 0; corner < kQuadVertices; ++corner) {
      uv[corner] = Vec2(origin + 1) + Vec2(kQuadCorners[corner] * patch.size);
    }
  }
  return merged;
}

SubMesh MergeShape(SubMesh faces) {
  std::ranges::fill(faces.colors, kWhite);
  SubMesh shape = MergeFaces(faces);
  shape.colors.clear();
  return shape;
}

}  // namespace VoxelEngine2
