#pragma once

// The engine's space is left-handed: x right, y up, z into the screen. Angles are in degrees.

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The blend from `from` to `to`; `t` may leave 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The blend from `from` to `to`, never past either end.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// The vector at unit length, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector(0);
}

Quat AngleAxis(float degrees, Vec3 axis);

// Euler angles apply z, then x, then y.
Quat FromEuler(Vec3 degrees);

// The Euler angles of a rotation, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);

// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace engine
