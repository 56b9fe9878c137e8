#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/rendering/shader.h"
#include "engine/scene/scene_object.h"

// On its first frame, gives each child of `parent` one of the colours at random. It can also merge them.
class DoColor : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> parent;
  std::vector<engine::Color> colors;
  std::shared_ptr<const engine::Shader> shader;  // For the merged mesh.

  // Tints the object without copying its material.
  static void ChangeColor(engine::SceneObject& child, engine::Color color);

  // Replaces the children with one mesh, which has none of their tints.
  void CombineMesh();

  void OnFirstFrame() override;
};
