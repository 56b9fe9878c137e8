/*
 * Builds a quad tagged "box" with a child node that carries its text.
 */
#include "engine/rendering/shapes.h"
#include "engine/rendering/world_text.h"
#include "templates/painting/painting.h"

using namespace engine;

namespace templates {

Node CellQuad() { return ShapeNode(Shape::Quad).Tag("box").Add(Node("Text").With<WorldText>()); }

}  // namespace templates
