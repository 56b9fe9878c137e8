#pragma once

#include <memory>

#include "engine/rendering/mesh.h"
#include "engine/scene/node.h"

namespace engine {

// Around the origin: a cube and a sphere one unit across, a unit square that faces -z, and a level square of ten units.
enum class Shape { Cube, Sphere, Quad, Plane };

// The one mesh that all objects of the shape share: copy it before changing it.
const std::shared_ptr<Mesh>& ShapeMesh(Shape shape);

// An object named after the shape, with a MeshView in a shared white standard material and a BoxCollider around it.
Node ShapeNode(Shape shape);
SceneObject& CreateShape(Shape shape, SceneObject* parent = nullptr);

// The resource path of that white material.
inline constexpr const char* kDefaultMaterial = "Materials/Default";

}  // namespace engine
