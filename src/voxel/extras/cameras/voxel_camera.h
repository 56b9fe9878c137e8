#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

// Puts the main camera on a circle around the z axis.
class VoxelCamera : public engine::Component {
 public:
  float cameraDistance = 1;
  float cameraZrotation = 90;  // Degrees about the z axis, from straight above.

  // Moves the camera there and turns it to the origin.
  void AdJustCamera();
};

namespace VoxelEngine2 {

// Lets the player drag the main camera around a point.
class VoxelCamera : public engine::Component {
 public:
  // Dragging works only while both are set.
  engine::Ref<engine::SceneObject> target;
  bool canStart = false;

  engine::Vec3 targetPos{0};
  float camearaDis = 0;
  engine::Vec3 eyeDir{0};  // The viewing direction before any turn.
  float rotateSpeed = 2;   // Degrees for each pixel dragged and second of frame time.

  float cameraXangle = 0;  // Pitch, in degrees.
  float cameraYangle = 0;  // Yaw, in degrees.

  // Turns the orbit by the angles of a drag to the right and upwards.
  void OnMoveCamera(float xAngle, float yAngle) { _OnMoveCamera(xAngle, yAngle); }
  void _OnMoveCamera(float xAngle, float yAngle);

  // Puts the camera where it stands before any turn.
  void UpdateCameraPos();
  void AdJustCamera() {}

  void OnFrame() override;

 private:
  engine::Vec2 curFingerPos{0};
};

}  // namespace VoxelEngine2
