/*
 * Finds the nearest box that a ray enters, using one tree for each parent object. Join and Leave
 * edit a group's list and clear its tree, which Cast rebuilds when it next needs it. Cast carries
 * the ray into the parent's space and, at a leaf, into the collider's own. One Hit passes through
 * all groups, so a near hit in one lets the next skip whatever lies farther.
 */
#include "engine/physics/collider_group.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

// Nearer than this, a surface counts as the one that the ray starts on.
constexpr float kStartMargin = 1e-3f;

std::unordered_map<const SceneObject*, ColliderGroup> groups;

// The direction is not scaled back to unit length, so a distance along the ray means the same in every space.
Ray IntoSpace(const Mat4& space, const Ray& ray) {
  // Under a parent scaled by 2, a direction of length 1 becomes 0.5 long and a face 10 away lies
  // at 5; 5 / 0.5 gives 10 again.
  const Mat4 inverse = glm::inverse(space);
  return {TransformPoint(inverse, ray.origin), TransformVector(inverse, ray.direction)};
}

// Where the ray's line enters the box, if the ray reaches it: negative when it starts inside.
std::optional<float> Entry(const Ray& ray, const Bounds& box) {
  float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
    // The ray runs parallel to these two faces, so it lies between them all the way or misses the
    // box.
    if (ray.direction[axis] == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
    } else {
      enter = std::max(enter, std::min(toMin / ray.direction[axis], toMax / ray.direction[axis]));
      leave = std::min(leave, std::max(toMin / ray.direction[axis], toMax / ray.direction[axis]));
    }
  }
  // The ray is inside the box while it is between all three pairs of faces. Spans of 2 to 4 and 3
  // to 6 overlap from 3; spans of 2 to 4 and 5 to 6 do not, as 5 > 4.
  if (enter > leave || leave < 0) return std::nullopt;
  return enter;
}

}  // namespace

void ColliderGroup::Join(BoxCollider& collider) {
  const SceneObject* parent = collider.Object().Parent();
  ColliderGroup& group = groups.try_emplace(parent, parent).first->second;
  collider.group_ = &group;
  collider.placeInGroup_ = group.colliders_.size();
  group.colliders_.push_back(&collider);
  group.tree_.clear();
}

void ColliderGroup::Leave(BoxCollider& collider) {
  ColliderGroup& group = *std::exchange(collider.group_, nullptr);
  // The last collider fills the gap, so its recorded place must change too. If the leaving
  // collider is itself the last, it is written over itself and then popped.
  BoxCollider* last = group.colliders_.back();
  last->placeInGroup_ = collider.placeInGroup_;
  group.colliders_[collider.placeInGroup_] = last;
  group.colliders_.pop_back();
  group.tree_.clear();
  if (group.colliders_.empty()) groups.erase(groups.find(group.parent_));
}

ColliderGroup::Hit ColliderGroup::CastAgainstAll(const Ray& ray) {
  Hit nearest;
  for (auto& [parent, group] : groups) {
    if (!parent || parent->IsActiveInScene()) group.Cast(ray, nearest);
  }
  return nearest;
}

void ColliderGroup::Cast(const Ray& worldRay, Hit& nearest) {
  if (tree_.empty()) Rebuild();
  const Ray ray = parent_ ? IntoSpace(parent_->WorldMatrix(), worldRay) : worldRay;
  // A parent that is scaled to nothing has no space to look into.
  if (glm::any(glm::isnan(ray.origin))) return;

  for (size_t i = 0; i < tree_.size();) {
    const TreeNode& node = tree_[i];
    const std::optional<float> entry = Entry(ray, node.box);
    const bool mayHoldNearer = entry && *entry < nearest.distance;
    i = mayHoldNearer ? i + 1 : node.skip;
    if (!mayHoldNearer || !node.leaf || !node.leaf->IsLive()) continue;

    // The node's box wraps the collider's box in the parent's space and may be larger than it, so
    // the exact test is made in the collider's own space.
    const std::optional<float> distance = Entry(IntoSpace(node.leaf->Object().LocalMatrix(), ray), node.leaf->box_);
    if (distance && *distance > kStartMargin && *distance < nearest.distance) nearest = {node.leaf, *distance};
  }
}

void ColliderGroup::Rebuild() {
  std::vector<TreeNode> leaves;
  leaves.reserve(colliders_.size());
  for (BoxCollider* collider : colliders_) {
    leaves.push_back({collider->box_.Transformed(collider->Object().LocalMatrix()), collider});
  }
  tree_.reserve(2 * leaves.size());
  AppendSubtree(leaves);
}

void ColliderGroup::AppendSubtree(std::span<TreeNode> leaves) {
  const size_t place = tree_.size();
  tree_.push_back(leaves.front());
  if (leaves.size() > 1) {
    Bounds box = leaves.front().box;
    for (const TreeNode& leaf : leaves) box.Enclose(leaf.box);
    tree_[place] = {box};

    const Vec3 size = box.Size();
    const int longest = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const size_t half = leaves.size() / 2;
    std::ranges::nth_element(leaves, leaves.begin() + half, {},
                             [=](const TreeNode& leaf) { return leaf.box.min[longest]; });
    AppendSubtree(leaves.first(half));
    AppendSubtree(leaves.subspan(half));
  }
  // Three leaves give root 0, leaf 1, inner node 2 and leaves 3 and 4, with skips of 5, 2, 5, 4
  // and 5.
  tree_[place].skip = tree_.size();
}

}  // namespace engine
