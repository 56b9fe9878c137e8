/*
 * Draws meshed voxels in software, with a depth buffer for the eye and a second one for the sun.
 * All quads are brought into the world and drawn into both views, and only then is each sample of
 * the eye shaded, because the sun's view must be complete before it can tell what lies in shadow.
 * Samples point to quads and quads to the colours of their mesh, so both have to stay in place
 * until the picture is done.
 */
#include "bake/scenes/scene_picture.h"

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/geometry.h"

namespace bake {

using namespace engine;
using namespace VoxelEngine2;

namespace {

constexpr Diorama::Bearing kViewpoint{32, -24};
// Below 1, which leaves a little sky all round.
constexpr float kZoom = 0.96f;
constexpr int kSamplesPerSide = 2;
constexpr int kShadowSide = 1536;
// A face looks its shadow up this far above itself, or it would shade itself in stripes.
constexpr float kShadowLift = 0.03f;
constexpr Color kAmbient = Color::Hex(0xc4c1d0);
constexpr float kSunShare = 0.38f;

// A face in the world.
struct Quad {
  Vec3 PointAt(Vec2 share) const { return corner + right * share.x + up * share.y; }
  // The colours run round the face from its corner: 0 at the corner, 1 up, 2 opposite and 3 to the
  // right. A share of (1, 0) thus gives colors[3].
  Color ColorAt(Vec2 share) const {
    return Lerp(Lerp(colors[0], colors[3], share.x), Lerp(colors[1], colors[2], share.x), share.y);
  }

  // `up` and `right` are whole edges and not unit vectors, so shares from 0 to 1 span the face.
  Vec3 corner, up, right, normal;
  const Color* colors;
};

std::vector<Quad> QuadsInWorld(const Diorama& scene, std::span<const MeshedPiece> pieces) {
  std::vector<Quad> quads;
  for (const auto& [piece, mesh] : pieces) {
    const Mat4 toWorld = Compose(scene.CentreOf(*piece), AngleAxis(piece->turn, kUp), Vec3(scene.CellSizeOf(*piece)));
    const size_t indicesPerQuad = mesh.indices.size() / mesh.FaceCount();
    const auto vertex = [&](size_t index) { return TransformPoint(toWorld, mesh.positions[index]); };
    for (int face = 0; face < mesh.FaceCount(); ++face) {
      // The vertices of a face lie in a row, and the second and the fourth are the neighbours of
      // the first.
      const size_t first = face * kQuadVertices;
      const auto* triangle = &mesh.indices[face * indicesPerQuad];
      // The normal follows the winding of the first triangle, so it points the right way whichever
      // way the edges run.
      const Vec3 across =
          glm::cross(vertex(triangle[1]) - vertex(triangle[0]), vertex(triangle[2]) - vertex(triangle[0]));
      quads.push_back({vertex(first), vertex(first + 1) - vertex(first), vertex(first + 3) - vertex(first),
                       glm::normalize(across), &mesh.colors[first]});
    }
  }
  return quads;
}

// What is nearest at each point of a square that looks along one direction.
class View {
 public:
  struct Sample {
    // An infinite depth lets the first quad win, and where none is drawn it hides nothing from the
    // sun.
    float depth = INFINITY;
    const Quad* quad = nullptr;
    Vec2 share{0};  // Where on the quad.
  };

  // At a zoom of 1 it just frames the quads.
  View(std::span<const Quad> quads, Diorama::Bearing bearing, int side, float zoom)
      : forward_(FromEuler(bearing.Angles()) * kForward), side_(side), samples_(size_t(side) * side) {
    // Undoing the view's own turn lays its picture along x and y and leaves the depth in z.
    const Mat4 turn = glm::mat4_cast(glm::inverse(FromEuler(bearing.Angles())));
    Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Quad& quad : quads) {
      for (const Vec2 corner : kQuadCorners) seen.Enclose(TransformPoint(turn, quad.PointAt(corner)));
    }
    // The longer side decides: a box of 20 by 10 units on 1560 samples at a zoom of 0.96 gets
    // 74.88 samples per unit.
    const float scale = zoom * side / std::max(seen.Size().x, seen.Size().y);
    // Read from the right: turn, move the middle to the origin, scale, then shift to the middle of
    // the square. The depth is shifted as well, which does not matter, as depths are only compared
    // with each other.
    toSamples_ = Compose(Vec3(side / 2.0f), kNoRotation, Vec3(scale)) * glm::translate(Mat4(1), -seen.Center()) * turn;
  }

  void Draw(const Quad& quad) {
    // This drops backs, and also quads seen edge-on, whose matrix below could hardly be inverted.
    if (Facing(quad) <= kGrazing) return;
    const Vec3 corner = TransformPoint(toSamples_, quad.corner);
    const Vec3 right = TransformVector(toSamples_, quad.right), up = TransformVector(toSamples_, quad.up);
    // Turns an offset in samples into shares of the two edges.
    const glm::mat2 toShare = glm::inverse(glm::mat2(Vec2(right), Vec2(up)));
    // The box round the quad, cut to the view. With the corner at 10, `right` at 4 and `up` at -3
    // along one axis, it goes from 7 to 14.
    const Vec2i low = glm::max(Vec2(corner + glm::min(right, 0.0f) + glm::min(up, 0.0f)), 0.0f);
    const Vec2i high = glm::min(Vec2(corner + glm::max(right, 0.0f) + glm::max(up, 0.0f)), side_ - 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 share = toShare * (Vec2(x, y) + 0.5f - Vec2(corner));
        // Clamping changes every share that lies off the quad.
        if (glm::clamp(share, 0.0f, 1.0f) != share) continue;
        const float depth = corner.z + right.z * share.x + up.z * share.y;
        // At equal depth the quad that was drawn first stays.
        if (Sample& sample = samples_[y * side_ + x]; depth < sample.depth) sample = {depth, &quad, share};
      }
    }
  }

  // 1 for a quad that looks straight at the view, and 0 for one that looks away.
  float Facing(const Quad& quad) const { return std::max(-glm::dot(quad.normal, forward_), 0.0f); }

  const Sample& At(Vec2i point) const { return samples_[point.y * side_ + point.x]; }

  // A point outside the view counts as seen, since nothing was drawn there that could hide it.
  bool Sees(Vec3 point) const {
    const Vec3 place = TransformPoint(toSamples_, point);
    const Vec2i sample = glm::floor(Vec2(place));
    return glm::clamp(sample, 0, side_ - 1) != sample || place.z <= At(sample).depth;
  }

 private:
  static constexpr float kGrazing = 1e-3f;

  Vec3 forward_;
  Mat4 toSamples_;
  int side_;
  std::vector<Sample> samples_;
};

// Needs a sample that holds a quad. The sky's light reaches every face, and the sun adds to it by
// how squarely the face meets it.
Color Shade(const View::Sample& sample, const View& sun, Color sunlight) {
  const Quad& quad = *sample.quad;
  const bool isSunlit = sun.Sees(quad.PointAt(sample.share) + quad.normal * kShadowLift);
  // 1 for a face that looks up, 0.9 for an upright one and 0.8 for one that looks down.
  const float sky = 0.9f + 0.1f * quad.normal.y;
  return quad.ColorAt(sample.share) * (kAmbient * sky + sunlight * (isSunlit ? kSunShare * sun.Facing(quad) : 0));
}

}  // namespace

Picture ScenePicture(const Diorama& scene, std::span<const MeshedPiece> pieces, int side) {
  const std::vector<Quad> quads = QuadsInWorld(scene, pieces);
  View eye(quads, kViewpoint, side * kSamplesPerSide, kZoom), sun(quads, scene.sun, kShadowSide, 1);
  for (const Quad& quad : quads) {
    eye.Draw(quad);
    sun.Draw(quad);
  }

  constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
  Picture picture(side, side);
  for (int y = 0; y < side; ++y) {
    // Row 0 gets the bottom colour, and the last row stops just short of the horizon's.
    const Color sky = Lerp<Color>(scene.sky.bottom, scene.sky.horizon, float(y) / side);
    for (int x = 0; x < side; ++x) {
      Color sum = kTransparent;
      for (int i = 0; i < kSamples; ++i) {
        // `i` runs through the pixel's samples row by row: (0, 0), (1, 0), (0, 1), (1, 1).
        const View::Sample& sample =
            eye.At(Vec2i(x, y) * kSamplesPerSide + Vec2i(i % kSamplesPerSide, i / kSamplesPerSide));
        sum = sum + (sample.quad ? Shade(sample, sun, scene.sunlight) : sky);
      }
      picture.At(x, y) = Color8::From((sum * (1.0f / kSamples)).WithAlpha(1));
    }
  }
  return picture;
}

}  // namespace bake
