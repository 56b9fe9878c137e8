#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/physics/box_collider.h"

namespace engine {

// The spatial index of the colliders whose objects share a parent: a tree of boxes in that parent's space.
//
// A ray is carried into that space, so the parent can move freely without touching the tree. Colliders stay in the tree
// while they are switched off. It is rebuilt, at the next ray, only after one of them has come, gone or moved.
class ColliderGroup {
 public:
  struct Hit {
    BoxCollider* collider = nullptr;
    float distance = std::numeric_limits<float>::infinity();
  };

  static void Join(BoxCollider& collider);
  static void Leave(BoxCollider& collider);

  static Hit CastAgainstAll(const Ray& ray);

  explicit ColliderGroup(const SceneObject* parent) : parent_(parent) {}

 private:
  // The nodes lie in depth-first order: a node's first child follows it, and `skip` is the node after its subtree.
  struct TreeNode {
    Bounds box;
    BoxCollider* leaf = nullptr;
    size_t skip = 0;
  };

  void Cast(const Ray& worldRay, Hit& nearest);
  void Rebuild();
  void AppendSubtree(std::span<TreeNode> leaves);

  const SceneObject* parent_;
  std::vector<BoxCollider*> colliders_;
  // Empty while it is out of date.
  std::vector<TreeNode> tree_;
};

}  // namespace engine
