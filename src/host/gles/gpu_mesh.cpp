/*
 * Holds a mesh's channels in GPU buffers and uploads one again only when its revision has changed.
 * Bind must come before either way of drawing, because it makes this mesh's vertex array current,
 * and that array records the attributes and the index buffer. Draw and DrawFacing have an index
 * buffer each, one in the mesh's order and one sorted by direction, and each is filled only when
 * its way of drawing is used.
 */
#include "host/gles/gpu_mesh.h"

using namespace engine;

namespace host {
namespace {

using Channel = Mesh::Channel;

// Below this the extra calls cost more than the faces that they leave out.
constexpr size_t kFewestIndicesToSort = 600;

GLuint LocationOf(Channel channel) { return static_cast<GLuint>(channel); }

template <class T>
void Upload(GLenum binding, const std::vector<T>& values, const Mesh& mesh, Statistics& statistics) {
  const size_t bytes = values.size() * sizeof(T);
  glBufferData(binding, bytes, values.data(), mesh.IsOftenChanged() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  statistics.uploadedBytes += bytes;
}

void DrawElements(GLenum mode, IndexRange range, Statistics& statistics) {
  if (range.count == 0) return;
  // With an index buffer bound, the last argument is an offset in bytes: a range that starts at
  // index 6 gives 24.
  glDrawElements(mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(std::uint32_t)));
  statistics.drawnIndices += range.count;
  ++statistics.drawCalls;
}

}  // namespace

// These values belong to the context and not to a vertex array, so setting them once serves every
// mesh.
void GpuMesh::SetMissingChannels() {
  glVertexAttrib4f(LocationOf(Channel::Colors), 1, 1, 1, 1);
  glVertexAttrib2f(LocationOf(Channel::Uv), 0, 0);
  glVertexAttrib2f(LocationOf(Channel::Uv2), 0, 0);
  glVertexAttrib3f(LocationOf(Channel::Normals), kUp.x, kUp.y, kUp.z);
}

template <class T>
void GpuMesh::BindChannel(const Mesh& mesh, Channel channel, const std::vector<T>& values, Statistics& statistics) {
  const GLuint location = LocationOf(channel);
  // A channel that does not have one value for each vertex counts as missing, and the shader reads
  // the constant from SetMissingChannels instead.
  if (std::ssize(values) != mesh.VertexCount()) return glDisableVertexAttribArray(location);
  glEnableVertexAttribArray(location);
  Buffer& buffer = buffers_[location];
  // The new revision is stored as the old one is compared. A new buffer starts at 0, so a channel
  // with values must have another revision, or it would not be uploaded.
  if (std::exchange(buffer.revision, mesh.RevisionOf(channel)) == mesh.RevisionOf(channel)) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  Upload(GL_ARRAY_BUFFER, values, mesh, statistics);
  // Refers to the buffer bound above, and the vertex array remembers it, so later frames can skip
  // it. The size is counted in floats: a Vec3 gives 3.
  glVertexAttribPointer(location, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
}

void GpuMesh::Bind(const Mesh& mesh, Statistics& statistics) {
  glBindVertexArray(vertexArray_);
  BindChannel(mesh, Channel::Positions, mesh.Positions(), statistics);
  BindChannel(mesh, Channel::Colors, mesh.Colors(), statistics);
  BindChannel(mesh, Channel::Uv, mesh.Uv(), statistics);
  BindChannel(mesh, Channel::Uv2, mesh.Uv2(), statistics);
  BindChannel(mesh, Channel::Normals, mesh.Normals(), statistics);
}

void GpuMesh::Draw(const Mesh& mesh, IndexRange range, Statistics& statistics) {
  Buffer& buffer = buffers_[LocationOf(Channel::Indices)];
  // Needed even when nothing is uploaded, because DrawFacing may have left its sorted buffer in
  // the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.name);
  const Revision revision = mesh.RevisionOf(Channel::Indices);
  if (std::exchange(buffer.revision, revision) != revision) {
    Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices(), mesh, statistics);
  }
  DrawElements(mesh.GetTopology() == Mesh::Topology::Lines ? GL_LINES : GL_TRIANGLES, range, statistics);
}

void GpuMesh::DrawFacing(const Mesh& mesh, const Mat4& toClip, Statistics& statistics) {
  const size_t indexCount = mesh.Indices().size();
  // A mesh that often changes would have to be sorted again and again, and lines face nowhere. The
  // limit of 600 indices is 200 triangles, and a mesh of just that size is sorted.
  if (mesh.IsOftenChanged() || mesh.GetTopology() == Mesh::Topology::Lines || indexCount < kFewestIndicesToSort) {
    return Draw(mesh, {0, indexCount}, statistics);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sortedIndices_);
  const std::array shape{mesh.RevisionOf(Channel::Positions), mesh.RevisionOf(Channel::Indices)};
  // Positions count as well as indices: moving a corner can turn a face or shift its plane while
  // the indices stay the same.
  if (std::exchange(sortedFrom_, shape) != shape) {
    std::vector<std::uint32_t> indices;
    faceOrder_.emplace(mesh, indices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh, statistics);
  }
  // Makes up to seven draw calls, one for each direction and one for the slanted triangles; empty
  // ranges make none.
  for (const IndexRange range : faceOrder_->Facing(toClip)) DrawElements(GL_TRIANGLES, range, statistics);
}

}  // namespace host
