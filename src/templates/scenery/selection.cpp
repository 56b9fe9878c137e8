// The patterns of the placer's freely placed models and of the boxes that mark them.

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"
#include "templates/scenery/scenery.h"

using namespace engine;

namespace templates {
namespace {

constexpr Color kMark = Color::Hex(0xffd24d);
constexpr float kBoxOpacity = 0.3f;
// A selection box clears the model in it by this factor.
constexpr float kBoxScale = 1.1f;

Node TintedCube(std::string name, const char* shader, Color color) {
  return Node(std::move(name)).With<MeshView>([=](MeshView& view) {
    view.mesh = ShapeMesh(Shape::Cube);
    view.material = Material::Of(shader);
    view.material->SetColor("_Color", color);
  });
}

}  // namespace

Node WireBar() { return TintedCube("Cube", shaders::kUnlit, kMark); }

Node SelectionBox() { return TintedCube("Select", shaders::kUnlitTransparent, kMark.WithAlpha(kBoxOpacity)); }

Node FreeModel() {
  return Node("Model",
              Node("Pivot", TintedCube("Shape", shaders::kStandard, kWhite).Add(SelectionBox().Scale(kBoxScale))));
}

}  // namespace templates
