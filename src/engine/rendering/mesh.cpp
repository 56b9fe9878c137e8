/*
 * Keeps a mesh's vertex channels and indices, and gives a channel a new revision when its data
 * changes, which tells a device to renew its copy. The setters go through Replace, which skips
 * equal data; the in-place editors go through Edit, which cannot compare and so counts each call
 * as a change. Merge and ComputeNormals build whole channels and hand them to the setters.
 */
#include "engine/rendering/mesh.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

// One channel of all the pieces, one after the other; empty when no piece has it.
template <class T, class Place>
std::vector<T> MergeChannel(std::span<const Mesh::Piece> pieces, const std::vector<T>& (Mesh::*channel)() const,
                            T missing, Place place) {
  std::vector<T> merged;
  bool isUsed = false;
  for (const auto& [mesh, matrix] : pieces) {
    const std::vector<T>& values = (mesh->*channel)();
    const size_t first = merged.size();
    // A piece gets its full run of vertices, filled with the missing value, even if it lacks the
    // channel, so that later pieces stay in step with MergeIndices.
    merged.resize(first + mesh->VertexCount(), missing);
    if (std::ssize(values) != mesh->VertexCount()) continue;
    std::ranges::transform(values, merged.begin() + first, place(matrix));
    isUsed = true;
  }
  if (!isUsed) merged.clear();
  return merged;
}

std::vector<std::uint32_t> MergeIndices(std::span<const Mesh::Piece> pieces) {
  std::vector<std::uint32_t> merged;
  std::uint32_t firstVertex = 0;
  for (const auto& [mesh, matrix] : pieces) {
    // Marks where this piece's indices begin, so that a mirror reverses only those: 0, 1, 2
    // becomes 2, 1, 0, which winds the other way.
    const size_t first = merged.size();
    for (const std::uint32_t index : mesh->Indices()) merged.push_back(firstVertex + index);
    // A mirror turns faces inside out.
    if (glm::determinant(matrix) < 0) std::reverse(merged.begin() + first, merged.end());
    firstVertex += mesh->VertexCount();
  }
  return merged;
}

}  // namespace

Mesh Mesh::Merge(std::span<const Piece> pieces) {
  std::vector<Piece> present(pieces.begin(), pieces.end());
  std::erase_if(present, [](const Piece& piece) { return !piece.mesh; });

  const auto asItIs = [](const Mat4&) { return std::identity(); };
  const auto asPoint = [](const Mat4& matrix) { return std::bind_front(TransformPoint, matrix); };
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling: with
  // x doubled, (1, 1, 0) turns to (0.5, 1, 0) before it is normalized.
  const auto asNormal = [](const Mat4& matrix) {
    return [turn = glm::transpose(glm::inverse(matrix))](Vec3 normal) {
      return Normalized(TransformVector(turn, normal));
    };
  };

  Mesh merged;
  merged.SetPositions(MergeChannel(present, &Mesh::Positions, Vec3(0), asPoint));
  merged.SetColors(MergeChannel(present, &Mesh::Colors, kWhite, asItIs));
  merged.SetUv(MergeChannel(present, &Mesh::Uv, Vec2(0), asItIs));
  merged.SetUv2(MergeChannel(present, &Mesh::Uv2, Vec2(0), asItIs));
  merged.SetNormals(MergeChannel(present, &Mesh::Normals, kUp, asNormal));
  merged.SetIndices(MergeIndices(present));
  return merged;
}

template <class T>
void Mesh::Replace(Channel channel, std::vector<T>& values, std::vector<T>&& newValues) {
  // Equal data keeps its revision, so setting it again costs no upload.
  if (values == newValues) return;
  values = std::move(newValues);
  revisions_[static_cast<int>(channel)] = NextRevision();
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
  // Starts from the first position, not from the origin, which the box need not contain.
  bounds_ = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
  for (const Vec3& position : positions) bounds_.Enclose(position);
  Replace(Channel::Positions, positions_, std::move(positions));
}

void Mesh::SetColors(std::vector<Color> colors) { Replace(Channel::Colors, colors_, std::move(colors)); }

void Mesh::SetUv(std::vector<Vec2> uv) { Replace(Channel::Uv, uv_, std::move(uv)); }

void Mesh::SetUv2(std::vector<Vec2> uv2) { Replace(Channel::Uv2, uv2_, std::move(uv2)); }

void Mesh::SetNormals(std::vector<Vec3> normals) { Replace(Channel::Normals, normals_, std::move(normals)); }

void Mesh::SetIndices(std::vector<std::uint32_t> indices, Topology topology) {
  // Kept so that IsDrawable need not walk the indices.
  highestIndex_ = indices.empty() ? 0 : std::ranges::max(indices);
  topology_ = topology;
  Replace(Channel::Indices, indices_, std::move(indices));
}

template <class T>
std::span<T> Mesh::Edit(Channel channel, std::vector<T>& values) {
  revisions_[static_cast<int>(channel)] = NextRevision();
  return values;
}

std::span<Color> Mesh::EditColors() { return Edit(Channel::Colors, colors_); }

std::span<Vec2> Mesh::EditUv() { return Edit(Channel::Uv, uv_); }

std::span<Vec2> Mesh::EditUv2() { return Edit(Channel::Uv2, uv2_); }

void Mesh::ComputeNormals() {
  if (!IsDrawable()) return;
  std::vector<Vec3> normals(positions_.size(), Vec3(0));
  // Leftover indices that make no whole triangle are ignored: with 7, the last round has first =
  // 3.
  for (size_t first = 0; first + 3 <= indices_.size(); first += 3) {
    const std::span corners(&indices_[first], 3);
    const Vec3 origin = positions_[corners[0]];
    // The cross product is as long as twice the triangle's area, so larger triangles weigh more in
    // the mean.
    const Vec3 facing = glm::cross(positions_[corners[1]] - origin, positions_[corners[2]] - origin);
    for (const std::uint32_t corner : corners) normals[corner] += facing;
  }
  // Vertices that no triangle uses, or whose triangles cancel out, have no direction to normalize
  // and face up.
  for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
  SetNormals(std::move(normals));
}

void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::uint32_t firstVertex) {
  // With firstVertex 4 this appends 4, 5, 6 and 6, 7, 4.
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(firstVertex + corner);
}

}  // namespace engine
