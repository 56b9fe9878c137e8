/*
 * Builds rotations and matrices from angles, directions and scales, and turns rotations back into
 * angles. Directions go through Normalized, whose zero result selects a fallback.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
  Vec3 radians{std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  if (std::abs(sinPitch) > 0.99999f) {
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
    radians.z = 0;
  }
  // Brings negative angles into range: -90 becomes 270, and 30 stays 30.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward`, so another reference is needed: looking straight up
  // takes -z, straight down +z.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
