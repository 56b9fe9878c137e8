#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/rendering/mesh_view.h"
#include "templates/painting/painting.h"

using namespace engine;

namespace templates {
namespace {

constexpr float kSeconds = 3.2f;

// The times of these curves are seconds. The model ends as a finished model stands when it is opened.
const Curve kDepth{{0, 0.01f}, {0.9f, 1, Ease::OutQuad}};
const Curve kHeight{{0, 1}, {0.25f, 0.94f}, {0.6f, 1.05f}, {1, 1}};
const Curve kYaw{{0.2f, 0}, {2.5f, -413}, {kSeconds, -405}};

float DepthOfMeshesBelow(SceneObject& holder) {
  std::optional<Bounds> bounds;
  for (const MeshView* view : holder.GetAllBelow<MeshView>()) {
    if (!view->mesh || !view->mesh->IsDrawable()) continue;
    if (!bounds) bounds = view->mesh->LocalBounds();
    bounds->Enclose(view->mesh->LocalBounds());
  }
  return bounds ? bounds->Size().z : 0;
}

// The model starts pressed flat where the painted face was, so the one takes the other's place unnoticed. It then
// grows away from the camera, which keeps it as far off as the camera was set for.
void Unfold(SceneObject& root, float t) {
  const float seconds = t * kSeconds;
  SceneObject& holder = root.Child("GameObject/3D");
  const float depth = kDepth.At(seconds);
  holder.SetLocalScale({1, kHeight.At(seconds), depth});
  holder.SetLocalRotation(AngleAxis(kYaw.At(seconds), kUp));
  holder.SetLocalPosition(kForward * (depth * DepthOfMeshesBelow(holder) / 2));
}

}  // namespace

Node FinishAnimation() {
  // "2D" is left as it is: a later replay shows the face again.
  return Node("Finish_Amin", Node("GameObject", Node("3D"), Node("2D")))
      .Inactive()
      .With<Animator>(
          [](Animator& animator) { animator.states = {{.name = "Unfold", .seconds = kSeconds, .pose = Unfold}}; });
}

}  // namespace templates
