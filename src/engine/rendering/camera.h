#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/rendering/listed.h"
#include "engine/rendering/render_target.h"

namespace engine {

// What a camera's picture starts from: the environment's sky (the background while there is none), the background
// colour, the picture of the cameras before it, or that picture together with its depths.
enum class ClearMode { Sky, Background, DepthOnly, Nothing };

// Looks along its object's forward axis, whatever the object's scale, and draws what it sees over the whole screen.
// Screen points count from the bottom left; their z is the distance in front of the camera, in world units.
class Camera : public Listed<Camera> {
 public:
  // The live camera that is marked `isMain`, or null.
  static Camera* Main();

  bool isMain = false;

  bool isOrthographic = false;
  // Half the height of the orthographic view.
  float orthographicSize = 5;
  // From the bottom to the top of the perspective view, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;

  ClearMode clearMode = ClearMode::Background;
  Color background = kBlack;
  // Cameras draw from the lowest order to the highest.
  int order = 0;
  // Bit n is set when the camera sees layer n.
  std::uint32_t layerMask = ~0u;

  // Where the camera draws each frame; null means the screen.
  std::shared_ptr<RenderTarget> target;
  // Makes its picture a depth texture: the distance of the opaque things, from black (near plane) to white (far plane).
  bool drawsDepth = false;

  bool Sees(int layer) const { return layerMask >> layer & 1; }
  bool ClearsColor() const { return clearMode == ClearMode::Sky || clearMode == ClearMode::Background; }

  // The size of the target, or of the screen.
  Vec2 PixelSize() const;
  // Width over height.
  float Aspect() const;

  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  // The same with x and y from 0 to 1 across the view.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;

  // The ray that starts on the near plane and passes through all that is seen at a screen point.
  Ray RayThrough(Vec2 screenPoint) const;

  // Half the width and height of what is seen at a distance, on a surface of that aspect.
  Vec2 HalfExtent(float distance, float aspect) const;

  // From the world to the camera's own space, and from there to clip space.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace engine
