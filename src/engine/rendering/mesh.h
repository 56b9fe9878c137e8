#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/rendering/identity.h"
#include "engine/resources/asset.h"

namespace engine {

// Triangles, or lines, over a list of vertices. Front faces wind clockwise.
//
// A channel counts only while it has one entry for each position; without it a vertex is white, has the coordinates
// (0, 0) and faces up. Setting a channel is cheap: it is uploaded when the mesh is next drawn, the others are not.
class Mesh : public Asset {
 public:
  enum class Channel { Positions, Colors, Uv, Uv2, Normals, Indices };
  static constexpr int kChannelCount = 6;

  enum class Topology { Triangles, Lines };

  // A mesh and where it stands.
  struct Piece {
    const Mesh* mesh;
    Mat4 matrix{1};
  };

  // One mesh of all the pieces' triangles, each piece moved by its matrix. Pieces without a mesh are left out.
  static Mesh Merge(std::span<const Piece> pieces);

  const std::vector<Vec3>& Positions() const { return positions_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<Vec2>& Uv() const { return uv_; }
  const std::vector<Vec2>& Uv2() const { return uv2_; }
  const std::vector<Vec3>& Normals() const { return normals_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

  // The bounds follow the positions.
  void SetPositions(std::vector<Vec3> positions);
  void SetColors(std::vector<Color> colors);
  void SetUv(std::vector<Vec2> uv);
  void SetUv2(std::vector<Vec2> uv2);
  void SetNormals(std::vector<Vec3> normals);
  void SetIndices(std::vector<std::uint32_t> indices, Topology topology = Topology::Triangles);

  // A channel's values, to be changed in place: for changes spread thin over a large mesh, which a new channel would
  // copy whole. Each call counts as a change of the channel, so the device takes all of it again at the next draw; what
  // is written through the span after that draw reaches the device only with another call. The span lasts until the
  // channel is set anew.
  std::span<Color> EditColors();
  std::span<Vec2> EditUv();
  std::span<Vec2> EditUv2();

  // Gives each vertex the mean direction of the triangles that use it.
  void ComputeNormals();

  int VertexCount() const { return static_cast<int>(positions_.size()); }
  const Bounds& LocalBounds() const { return bounds_; }
  Topology GetTopology() const { return topology_; }

  // False while there is nothing to draw, or an index names no vertex.
  bool IsDrawable() const { return !indices_.empty() && highestIndex_ < positions_.size(); }

  // A hint that channels will be set again and again.
  void MarkOftenChanged() { isOftenChanged_ = true; }
  bool IsOftenChanged() const { return isOftenChanged_; }

  Revision RevisionOf(Channel channel) const { return revisions_[static_cast<int>(channel)]; }
  const Identity& GetIdentity() const { return identity_; }

 private:
  template <class T>
  void Replace(Channel channel, std::vector<T>& values, std::vector<T>&& newValues);
  template <class T>
  std::span<T> Edit(Channel channel, std::vector<T>& values);

  std::vector<Vec3> positions_;
  std::vector<Color> colors_;
  std::vector<Vec2> uv_;
  std::vector<Vec2> uv2_;
  std::vector<Vec3> normals_;
  std::vector<std::uint32_t> indices_;

  Bounds bounds_;
  std::uint32_t highestIndex_ = 0;
  Topology topology_ = Topology::Triangles;
  bool isOftenChanged_ = false;
  std::array<Revision, kChannelCount> revisions_{};
  Identity identity_;
};

// Appends the two triangles of the quad whose four corners, clockwise, start at `firstVertex`.
void AppendQuadIndices(std::vector<std::uint32_t>& indices, std::uint32_t firstVertex);

}  // namespace engine
