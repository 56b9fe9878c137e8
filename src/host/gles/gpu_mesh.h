#pragma once

#include <array>
#include <optional>

#include "engine/rendering/graphics_device.h"
#include "host/gles/face_order.h"
#include "host/gles/gl_object.h"
#include "host/gles/statistics.h"

namespace host {

// A mesh's channels in buffers of their own. A channel's number is its attribute's location.
class GpuMesh {
 public:
  // Sets what the attributes read when a mesh lacks their channels.
  static void SetMissingChannels();

  // Uploads the channels that have changed, and leaves the mesh ready for drawing.
  void Bind(const engine::Mesh& mesh, Statistics& statistics);

  // Draws a part of the bound mesh, in the mesh's own order.
  void Draw(const engine::Mesh& mesh, engine::IndexRange range, Statistics& statistics);

  // Draws all of it that looks towards the eye, and perhaps more, in any order.
  void DrawFacing(const engine::Mesh& mesh, const engine::Mat4& toClip, Statistics& statistics);

 private:
  struct Buffer {
    GlBuffer name;
    engine::Revision revision = 0;
  };

  template <class T>
  void BindChannel(const engine::Mesh& mesh, engine::Mesh::Channel channel, const std::vector<T>& values,
                   Statistics& statistics);

  GlVertexArray vertexArray_;
  std::array<Buffer, engine::Mesh::kChannelCount> buffers_;

  std::optional<FaceOrder> faceOrder_;
  GlBuffer sortedIndices_;
  // The revisions of the positions and indices that were sorted.
  std::array<engine::Revision, 2> sortedFrom_{};
};

}  // namespace host
