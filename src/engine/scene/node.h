#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The description of a tree of objects, from which any number of them can be made:
//
//   Node("lamp", Node("bulb").Position({0, 2, 0}).With<Light>())
//       .With<Switch>([](Switch& s) { s.light = s.Object().Require<Light>("bulb"); })
//
// Making one has three passes: all objects with their placement and components; then the set-up functions, parents
// first, which may look up any object of the tree; then the components' OnCreate.
// Each modifier changes the node and returns it.
class Node {
 public:
  template <class... Children>
  explicit Node(std::string name, Children&&... children) : name_(std::move(name)) {
    Add(std::forward<Children>(children)...);
  }

  const std::string& Name() const { return name_; }
  Node& Named(std::string name);

  // Appends children: each argument is a Node or a vector of them.
  template <class... Children>
  Node& Add(Children&&... children) {
    (Append(std::forward<Children>(children)), ...);
    return *this;
  }

  // Gives the object a T unless it has one already, of that class or a derived one.
  template <class T>
  Node& With() {
    return Shape([](SceneObject& object) { object.GetOrAdd<T>(); });
  }

  // The same, and sets the T up.
  template <class T, std::invocable<T&> SetUp>
  Node& With(SetUp setUp) {
    return With<T>().Then([setUp](SceneObject& object) { setUp(object.Require<T>()); });
  }

  // Any other set-up of the object.
  Node& Then(std::function<void(SceneObject&)> setUp);

  Node& Tag(std::string tag);
  Node& Layer(int layer);
  Node& Inactive();

  // Placement in the parent's space.
  Node& Position(Vec3 position);
  Node& Rotation(Vec3 eulerDegrees);
  Node& Scale(Vec3 scale);
  Node& Scale(float scale) { return Scale(Vec3(scale)); }

  // Placement of an interface object (see AnchoredRect). Each of these gives the object a rectangle and puts it on
  // the interface layer.
  Node& At(float x, float y);
  Node& Size(float extraWidth, float extraHeight);
  Node& Anchor(Vec2 point) { return Anchors(point, point); }
  Node& Anchors(Vec2 min, Vec2 max);
  Node& Pivot(Vec2 point);
  // Covers the parent, less these margins. Set a pivot before this.
  Node& Fill(float left, float bottom, float right, float top);
  Node& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

  // Makes the objects, under the node's own name.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

 private:
  friend class Scene;
  friend class Template;
  using Step = std::function<void(SceneObject&)>;

  void Append(Node child);
  void Append(std::vector<Node> children);
  Node& Shape(Step step);
  Node& ShapeRectangle(std::function<void(AnchoredRect&)> step);

  SceneObject& BuildBackstage() const;
  SceneObject& MakeObjects(SceneObject& parent) const;
  void SetUpObjects(SceneObject& object) const;

  std::string name_;
  std::vector<Step> shaping_;
  std::vector<Step> setUp_;
  std::vector<Node> children_;
};

}  // namespace engine
