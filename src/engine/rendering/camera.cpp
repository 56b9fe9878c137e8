/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices. Viewport coordinates run from 0 to 1 across the picture, and screen coordinates are
 * these times PixelSize. In both, z is the distance along the camera's forward axis. HalfExtent
 * gives the size of the view at a distance, and the conversions rest on it.
 */
#include "engine/rendering/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera* Camera::Main() {
  const auto main = std::ranges::find_if(Live(), &Camera::isMain);
  return main == Live().end() ? nullptr : *main;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Device::Screen(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Object().Position());
  const Vec2 halfExtent = HalfExtent(seen.z, Aspect());
  // In a perspective camera's own plane the view has no extent.
  const Vec2 fromCenter = halfExtent.y == 0 ? Vec2(0) : Vec2(seen) / halfExtent;
  // Moves the range of -1 to 1 into 0 to 1, so a point on the axis lands at 0.5.
  return {fromCenter * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z, Aspect()), point.z);
  return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec2 fromCenter = screenPoint / PixelSize() * 2.0f - 1.0f;
  const Vec3 direction = isOrthographic ? kForward : glm::normalize(Vec3(fromCenter * HalfExtent(1, Aspect()), 1));
  // The ray starts on the near plane, so distances along it are counted from there and not from
  // the camera.
  return {ScreenToWorld({screenPoint, nearPlane}), Object().Rotation() * direction};
}

Vec2 Camera::HalfExtent(float distance, float aspect) const {
  // The field of view is vertical: 90 degrees at a distance of 10 gives a half height of 10, and
  // an aspect of 2 a half width of 20.
  return Vec2(aspect, 1) * (isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

// The scale is fixed at 1, so the object's own scale does not distort the view.
Mat4 Camera::ViewMatrix() const { return glm::inverse(Compose(Object().Position(), Object().Rotation(), Vec3(1))); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const Vec2 half = HalfExtent(nearPlane, aspect);
  return isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace engine
