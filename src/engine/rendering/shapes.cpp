/*
 * Builds the meshes of the basic shapes and the nodes that show them. Sheet makes a grid of quads
 * and places it through a function from texture coordinates to positions: the quad, the plane and
 * the sphere are such sheets, and the cube is six turned quads merged. ShapeMesh keeps one mesh
 * for each shape, which ShapeNode uses for both the view and the collider.
 */
#include "engine/rendering/shapes.h"

#include <array>

#include "engine/physics/box_collider.h"
#include "engine/rendering/mesh_view.h"
#include "engine/resources/assets.h"

namespace engine {
namespace {

// In the order of Shape, whose values are the indices.
constexpr const char* kNames[] = {"Cube", "Sphere", "Quad", "Plane"};
constexpr float kPlaneSize = 10;

// The Euler angles that turn a square facing -z into each side of a cube.
constexpr Vec3 kCubeSides[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};

// A surface of `steps` by `steps` quads; `place` gives the position for each texture coordinate.
template <class Place>
Mesh Sheet(int steps, Place place) {
  const std::uint32_t row = steps + 1;
  std::vector<Vec3> positions;
  std::vector<Vec2> uv;
  std::vector<std::uint32_t> indices;
  for (int y = 0; y <= steps; ++y) {
    for (int x = 0; x <= steps; ++x) {
      const std::uint32_t i = positions.size();
      // The last column and row start no quad. With one step a row has two vertices, and the only
      // quad gets the triangles 0, 2, 3 and 3, 1, 0.
      if (x < steps && y < steps) indices.insert(indices.end(), {i, i + row, i + row + 1, i + row + 1, i + 1, i});
      uv.push_back(Vec2(x, y) / static_cast<float>(steps));
      positions.push_back(place(uv.back()));
    }
  }
  Mesh mesh;
  mesh.SetPositions(std::move(positions));
  mesh.SetUv(std::move(uv));
  mesh.SetIndices(std::move(indices));
  mesh.ComputeNormals();
  return mesh;
}

Mesh Quad() {
  return Sheet(1, [](Vec2 uv) { return Vec3(uv - 0.5f, 0); });
}

Mesh Plane() {
  return Sheet(1, [](Vec2 uv) { return Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * kPlaneSize; });
}

Mesh Cube() {
  const Mesh quad = Quad();
  std::vector<Mesh::Piece> sides;
  for (const Vec3 angles : kCubeSides) {
    // Rounded, so that the corners of neighbouring sides meet exactly.
    Mat4 matrix = Compose(Vec3(0), FromEuler(angles), Vec3(1));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = glm::round(matrix[axis]);
    // The side moves half a unit the way it faces, against its own z axis: the unturned one lands
    // at z = -0.5.
    matrix[3] -= matrix[2] * 0.5f;
    sides.push_back({&quad, matrix});
  }
  return Mesh::Merge(sides);
}

Mesh Sphere() {
  constexpr int kSteps = 16;
  Mesh mesh = Sheet(kSteps, [](Vec2 uv) { return FromEuler({90 - uv.y * 180, uv.x * -360, 0}) * kForward * 0.5f; });
  // At the seam and the poles several vertices share a place but not their triangles, so normals
  // computed from triangles would differ there. Around the origin the direction of the position is
  // the exact normal.
  std::vector<Vec3> normals = mesh.Positions();
  for (Vec3& normal : normals) normal = glm::normalize(normal);
  mesh.SetNormals(std::move(normals));
  return mesh;
}

}  // namespace

const std::shared_ptr<Mesh>& ShapeMesh(Shape shape) {
  static const std::array meshes{std::make_shared<Mesh>(Cube()), std::make_shared<Mesh>(Sphere()),
                                 std::make_shared<Mesh>(Quad()), std::make_shared<Mesh>(Plane())};
  return meshes[static_cast<int>(shape)];
}

Node ShapeNode(Shape shape) {
  return Node(kNames[static_cast<int>(shape)])
      .With<MeshView>([shape](MeshView& view) {
        view.mesh = ShapeMesh(shape);
        view.material = Assets::Load<Material>(kDefaultMaterial);
      })
      .With<BoxCollider>([shape](BoxCollider& collider) { collider.SetBox(ShapeMesh(shape)->LocalBounds()); });
}

SceneObject& CreateShape(Shape shape, SceneObject* parent) { return ShapeNode(shape).Instantiate(parent); }

}  // namespace engine
