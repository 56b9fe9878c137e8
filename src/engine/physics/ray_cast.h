#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/physics/box_collider.h"

namespace engine {

struct RayHit {
  Ref<BoxCollider> collider;
  Vec3 point{0};
  float distance = 0;

  SceneObject& Object() const { return collider->Object(); }
};

// The nearest live collider that the ray enters. One that the ray starts in, or on, is passed over, so a ray that
// goes on from a hit finds what lies behind it.
std::optional<RayHit> CastRay(const Ray& ray);

}  // namespace engine
