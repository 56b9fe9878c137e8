/*
 * Fits a box around the casters as the light sees them, leads their matrices into that box's clip
 * space and compares the result with what was last drawn. Only a difference reaches the device,
 * with the changed area where the old map can be patched. Since the comparison is made in clip
 * space, a caster that alters the fit alters the matrices of the others as well.
 */
#include "engine/rendering/drawing/shadow_map.h"

#include <algorithm>
#include <bit>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 512;
constexpr float kLargestSize = 2048;
// A clear rim around the casters, which stands for everything outside the map.
constexpr float kMargin = 1.02f;
constexpr float kThinnest = 0.01f;
// Moves that are smaller than this in clip space are rounding.
constexpr float kTolerance = 2e-6f;

// Needs at least one caster, whose box starts the union.
Bounds BoundsSeenFrom(const Mat4& view, std::span<const Mesh::Piece> casters) {
  const auto seen = [&](const Mesh::Piece& caster) {
    return caster.mesh->LocalBounds().Transformed(view * caster.matrix);
  };
  Bounds bounds = seen(casters.front());
  for (const Mesh::Piece& caster : casters) bounds.Enclose(seen(caster));
  return bounds;
}

}  // namespace

ShadowMap::Imprint::Imprint(const Mesh::Piece& caster)
    : positions(caster.mesh->RevisionOf(Mesh::Channel::Positions)),
      indices(caster.mesh->RevisionOf(Mesh::Channel::Indices)),
      matrix(caster.matrix) {
  const Bounds box = caster.mesh->LocalBounds().Transformed(caster.matrix);
  onMap = {Vec2(box.min), Vec2(box.max)};
}

// The place on the map needs no comparison, as it follows from the mesh and the matrix.
bool ShadowMap::Imprint::Matches(const Imprint& other) const {
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(matrix[column], other.matrix[column]) > kTolerance) return false;
  }
  return positions == other.positions && indices == other.indices;
}

std::optional<Rect> ShadowMap::ChangedArea(const std::vector<Imprint>& imprints, int size) const {
  // Another size or number of casters leaves no pairs to compare, so the whole map is drawn.
  if (size != drawnSize_ || imprints.size() != drawn_.size()) return std::nullopt;
  std::optional<Rect> area;
  for (size_t i = 0; i < imprints.size(); ++i) {
    if (imprints[i].Matches(drawn_[i])) continue;
    // Covers the old place too, so that the shadow left there is wiped.
    const Rect changed = imprints[i].onMap.Union(drawn_[i].onMap);
    area = area ? area->Union(changed) : changed;
  }
  if (!area) return std::nullopt;
  // From clip space to whole pixels, with one to spare for rounding.
  const Vec2 low = glm::floor((area->min + 1.0f) / 2.0f * float(size)) - 1.0f;
  // On a map of 1024, clip x from -0.5 to 0.25 becomes pixels 256 to 640, and 255 to 641 with the
  // spare ones.
  const Vec2 high = glm::ceil((area->max + 1.0f) / 2.0f * float(size)) + 1.0f;
  return Rect{glm::max(low, Vec2(0)), glm::min(high, Vec2(float(size)))};
}

std::optional<Lighting::Shadow> ShadowMap::Update(GraphicsDevice& device, const Light& light,
                                                  std::vector<Mesh::Piece> casters) {
  if (casters.empty()) return std::nullopt;
  // Only the light's rotation counts, not its position.
  const Mat4 view = glm::mat4_cast(glm::inverse(light.Object().Rotation()));
  const Bounds bounds = BoundsSeenFrom(view, casters);
  // Flat casters would give an extent of zero, and the matrix below could not be inverted.
  const Vec3 extent = glm::max(bounds.Size(), kThinnest) * kMargin;
  const Mat4 toClip = glm::inverse(Compose(bounds.Center(), kNoRotation, extent / 2.0f)) * view;
  const float width = std::max(extent.x, extent.y);
  // A width of 30 at a detail of 40 asks for 1200 pixels and gets 2048. Both limits are powers of
  // two, so rounding up never passes the largest.
  const int size = std::bit_ceil<unsigned>(std::clamp(width * light.shadowDetail, kSmallestSize, kLargestSize));

  for (Mesh::Piece& caster : casters) caster.matrix = toClip * caster.matrix;
  std::vector<Imprint> imprints(casters.begin(), casters.end());
  // While nothing is drawn, drawn_ keeps its old matrices, so a slow drift adds up until it
  // exceeds the tolerance.
  if (!std::ranges::equal(imprints, drawn_, &Imprint::Matches)) {
    device.DrawShadowMap(size, casters, ChangedArea(imprints, size));
    drawn_ = std::move(imprints);
    drawnSize_ = size;
  }
  return Lighting::Shadow{toClip, width / size, Clamp01(light.shadowStrength), light.shadows == Shadows::Soft};
}

}  // namespace engine
