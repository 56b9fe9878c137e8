#include "voxel/meshing/merge_faces.h"

#include <algorithm>
#include <array>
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

    Patch patch{.plane = along(normal), .corner = {along(face->right), along(face->up)}};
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

void AddQuad(const CubeFace& face, const Patch& patch, SubMesh& mesh) {
  const Vec2 corner = Vec2(patch.corner) - kOverlap, size = Vec2(patch.size) + 2 * kOverlap;
  const Vec3 right = face.right, up = face.up;
  VoxelHelper::BuildFace(Vec3(face.normal * patch.plane) + right * corner.x + up * corner.y, up * size.y,
                         right * size.x, face.reversed, mesh);
  mesh.colors.insert(mesh.colors.end(), patch.colors.begin(), patch.colors.end());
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

SubMesh MergeShape(SubMesh faces) {
  std::ranges::fill(faces.colors, kWhite);
  SubMesh shape = MergeFaces(faces);
  shape.colors.clear();
  return shape;
}

}  // namespace VoxelEngine2
