/*
 * Turns a description into objects: the modifiers only store functions in two lists, and making a
 * tree replays them on new objects. Shaping steps run while the objects are being made, set-up
 * steps once the whole tree stands. Both happen under the inactive backstage, so OnCreate waits
 * until the finished tree is moved to its real parent. Making objects only reads the node, which
 * can therefore be used again.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

namespace engine {

Node& Node::Named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::Then(std::function<void(SceneObject&)> setUp) {
  setUp_.push_back(std::move(setUp));
  return *this;
}

Node& Node::Tag(std::string tag) {
  return Shape([tag = std::move(tag)](SceneObject& object) { object.SetTag(tag); });
}

Node& Node::Layer(int layer) {
  return Shape([layer](SceneObject& object) { object.SetLayer(layer); });
}

Node& Node::Inactive() {
  return Shape([](SceneObject& object) { object.SetActive(false); });
}

Node& Node::Position(Vec3 position) {
  return Shape([position](SceneObject& object) { object.SetLocalPosition(position); });
}

Node& Node::Rotation(Vec3 eulerDegrees) {
  return Shape([rotation = FromEuler(eulerDegrees)](SceneObject& object) { object.SetLocalRotation(rotation); });
}

Node& Node::Scale(Vec3 scale) {
  return Shape([scale](SceneObject& object) { object.SetLocalScale(scale); });
}

Node& Node::At(float x, float y) {
  return ShapeRectangle([=](AnchoredRect& rectangle) { rectangle.SetAnchoredPosition({x, y}); });
}

Node& Node::Size(float extraWidth, float extraHeight) {
  return ShapeRectangle([=](AnchoredRect& rectangle) { rectangle.extraSize = {extraWidth, extraHeight}; });
}

Node& Node::Anchors(Vec2 min, Vec2 max) {
  return ShapeRectangle([=](AnchoredRect& rectangle) {
    rectangle.anchorMin = min;
    rectangle.anchorMax = max;
  });
}

Node& Node::Pivot(Vec2 point) {
  return ShapeRectangle([=](AnchoredRect& rectangle) { rectangle.pivot = point; });
}

// Fill(10, 20, 30, 40) passes the offsets {10, 20} and {-30, -40}: right and top are negated
// because a margin there runs inwards, against the axes.
Node& Node::Fill(float left, float bottom, float right, float top) {
  return Anchors(kBottomLeft, kTopRight).ShapeRectangle([=](AnchoredRect& rectangle) {
    rectangle.SetOffsets({left, bottom}, {-right, -top});
  });
}

SceneObject& Node::Instantiate(SceneObject* parent) const {
  SceneObject& object = BuildBackstage();
  object.SetParent(parent, Keep::Local);
  return object;
}

void Node::Append(Node child) { children_.push_back(std::move(child)); }

void Node::Append(std::vector<Node> children) {
  for (Node& child : children) Append(std::move(child));
}

Node& Node::Shape(Step step) {
  shaping_.push_back(std::move(step));
  return *this;
}

// The layer is set each time such a step runs, so a Layer call must come after the rectangle
// modifiers to win.
Node& Node::ShapeRectangle(std::function<void(AnchoredRect&)> step) {
  return Shape([step = std::move(step)](SceneObject& object) {
    object.SetLayer(kInterfaceLayer);
    step(object.Rectangle());
  });
}

SceneObject& Node::BuildBackstage() const {
  SceneObject& object = MakeObjects(Scene::Backstage());
  try {
    SetUpObjects(object);
  } catch (...) {
    // Otherwise the half-prepared tree would stay backstage, with no caller holding it.
    object.DestroyNow();
    throw;
  }
  return object;
}

SceneObject& Node::MakeObjects(SceneObject& parent) const {
  SceneObject& object = SceneObject::Create(name_, &parent);
  for (const Step& step : shaping_) step(object);
  for (const Node& child : children_) child.MakeObjects(object);
  return object;
}

void Node::SetUpObjects(SceneObject& object) const {
  for (const Step& step : setUp_) step(object);
  // Pairs each child node with the object at the same index, which holds because MakeObjects
  // creates them in this order. A set-up function may append children, which are passed over, but
  // must not reorder or remove these.
  for (int i = 0; i < std::ssize(children_); ++i) children_[i].SetUpObjects(object.ChildAt(i));
}

}  // namespace engine
