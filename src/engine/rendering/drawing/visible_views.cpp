/*
 * Goes through the live mesh views once and sorts them into casters and calls in view. The calls
 * are ranked by queue and depth, then split into opaque and transparent ones. They point at the
 * views' own meshes, materials and overrides, which must outlive them.
 */
#include "engine/rendering/drawing/visible_views.h"

#include <algorithm>
#include <utility>

#include "engine/rendering/mesh_view.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct RankedCall {
  std::pair<int, float> rank;
  DrawCall call;
};

// False when the whole box lies beyond one of the six planes of clip space.
bool ReachesIntoView(const Bounds& box, const Mat4& toClip) {
  // GLM stores columns, so the transpose makes the rows available, from which the six planes are
  // summed.
  const Mat4 rows = glm::transpose(toClip);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The corner that lies farthest to the inner side of the plane; if even that one is outside,
      // so is the whole box.
      const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
      if (glm::dot(plane, Vec4(innermost, 1)) < 0) return false;
    }
  }
  return true;
}

bool IsOpaque(const Material& material) { return material.queue <= kLastOpaqueQueue; }

}  // namespace

bool IsUsable(const Material* material) { return material && !material->IsDestroyed() && material->GetShader(); }

ViewCalls CollectViews(const Camera& camera, const Mat4& view, const Mat4& projection) {
  ViewCalls calls;
  std::vector<RankedCall> inView;
  for (const MeshView* meshView : MeshView::Live()) {
    if (!camera.Sees(meshView->Object().Layer())) continue;
    if (!Exists(meshView->mesh) || !meshView->mesh->IsDrawable() || !IsUsable(meshView->material.get())) continue;
    const Mesh& mesh = *meshView->mesh;
    const Material& material = *meshView->material;
    const Mat4 matrix = meshView->Object().WorldMatrix();
    // Gathered before the view test, because a caster out of view can still throw its shadow into
    // it.
    if (meshView->castsShadows && material.GetShader()->Definition().castsShadows) {
      const std::shared_ptr<Mesh>& shape = meshView->shadowMesh;
      calls.casters.push_back({Exists(shape) && shape->IsDrawable() ? shape.get() : &mesh, matrix});
    }
    const Mat4 toView = view * matrix;
    if (!ReachesIntoView(mesh.LocalBounds(), projection * toView)) continue;
    const float depth = TransformPoint(toView, mesh.LocalBounds().Center()).z;
    // The queue decides first. Within one queue, opaque calls at depths 5 and 20 keep that order,
    // while transparent ones rank as -20 and -5, so the one at 20 is drawn first.
    inView.push_back(
        {{material.queue, IsOpaque(material) ? depth : -depth}, {&mesh, &material, matrix, &meshView->overrides}});
  }
  // Being stable, the sort keeps calls of equal rank in the order of the live views.
  std::ranges::stable_sort(inView, {}, &RankedCall::rank);
  for (const auto& [rank, call] : inView) (IsOpaque(*call.material) ? calls.opaque : calls.transparent).push_back(call);
  return calls;
}

}  // namespace engine
