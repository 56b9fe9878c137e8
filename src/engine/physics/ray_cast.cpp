/*
 * Gives the ray a direction of unit length before the cast, so that the distance found is in world
 * units.
 */
#include "engine/physics/ray_cast.h"

#include "engine/physics/collider_group.h"

namespace engine {

std::optional<RayHit> CastRay(const Ray& ray) {
  const Ray unitRay{ray.origin, Normalized(ray.direction)};
  const ColliderGroup::Hit hit = ColliderGroup::CastAgainstAll(unitRay);
  if (!hit.collider) return std::nullopt;
  return RayHit{hit.collider, unitRay.At(hit.distance), hit.distance};
}

}  // namespace engine
