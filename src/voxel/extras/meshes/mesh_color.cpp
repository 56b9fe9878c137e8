/*
 * Merges the meshes from this object down, shows the result here, puts a coloured marker on each
 * vertex and starts a tween that lowers the mesh's first vertices. The methods share CombinedMesh,
 * which Combine has to fill first. The markers are objects of their own, so they stay in place
 * while the mesh sinks.
 */
#include "voxel/extras/meshes/mesh_color.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/rendering/mesh_view.h"
#include "voxel/extras/meshes/mesh_tools.h"

using namespace engine;

namespace {

constexpr int kCubeVertices = 24;
constexpr float kSinkDepth = 1;
constexpr float kSinkSeconds = 10;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void MeshColor::Combine() {
  MeshView& own = Object().Require<MeshView>();
  // Merging comes before the loop below, since it takes active objects only and the loop switches
  // the others off.
  CombinedMesh = VoxelEngine2::MergeMeshesBelow(Object());
  CombinedMesh->ComputeNormals();
  for (const MeshView* part : Object().GetAllBelow<MeshView>()) part->Object().SetActive(&part->Object() == &Object());
  own.mesh = CombinedMesh;

  for (int i = 0; i < CombinedMesh->VertexCount(); ++i) {
    CreateIns(i, CombinedMesh->Positions()[i], i < kCubeVertices ? kGreen : kRed);
  }
  CombineMove(0);
}

void MeshColor::CombineMove(int vertBeginIndex) {
  CombinedMesh->MarkOftenChanged();
  const int first = std::clamp(vertBeginIndex, 0, CombinedMesh->VertexCount());
  const int end = std::min(first + kCubeVertices, CombinedMesh->VertexCount());
  // Each step starts again from the saved positions, so depths do not add up: a vertex from y = 2
  // is at 1.75 for depth 0.25.
  const auto sink = [mesh = CombinedMesh, start = CombinedMesh->Positions(), first, end](float depth) {
    std::vector<Vec3> positions = start;
    for (int i = first; i < end; ++i) positions[i].y -= depth;
    mesh->SetPositions(std::move(positions));
  };
  Tween::Value(*this, 0.0f, kSinkDepth, kSinkSeconds, sink);
}

void MeshColor::ModifyMeshColor() { CombinedMesh->SetColors(std::vector(CombinedMesh->VertexCount(), kGreen)); }

void MeshColor::CreateIns(int index, Vec3 position, Color color) {
  VoxelEngine2::CreateVertexMarker(index, position).Require<MeshView>().OwnMaterial().SetColor("_Color", color);
}
