#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "game/cameras/orbit.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

// Moves the camera around a decorated scene: one finger orbits, or slides a loose object; two fingers drag the terrain
// or dolly. Its object is the rig. It has no frames of its own: the painting camera raises Update_Creat for it.
class CameraMove_CreateScenery : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::Camera> camera;            // A child of the rig.
  int speed = 30;                                // Of the dolly.
  float MinX = 0, MaxX = 0, Miny = 0, Maxy = 0;  // How far the terrain can be dragged.

  engine::Ref<engine::SceneObject> boxs;  // The terrain of the open scene.

  void Onint();
  void Update_CreatScene();
  // Switches multi-touch off, unless the way leads to a model that has just been unlocked.
  void Return_Menu_Create(int target);

  // Flies to a point, deaf to input on the way. `onStart` runs at once, `endfuc` when the rig has arrived.
  void MoveToModeltra(engine::Vec3 target, engine::Action endfuc, const engine::Action& onStart);
  // Ends every flight where it is. Input stays off until the next Onint.
  void Stop();

  // Other ways of moving, which the gestures do not use.
  static engine::Vec3 GetIntersectWithLineAndPlane(engine::Vec3 point, engine::Vec3 direction, engine::Vec3 planeNormal,
                                                   engine::Vec3 planePoint);
  void Move_Creat_Move();
  engine::Task run_Camera_tra(engine::Vec3 point);
  void HidBox() {}
  void ShowBox() {}

 private:
  void OnCreate() override;

  void HandleOneFinger();
  void HandleTwoFingers(const engine::Touch& first, const engine::Touch& second);
  void AnchorTerrain(engine::Vec2 screenPoint);
  void DragTerrain(engine::Vec2 screenPoint);
  void GlideTerrain();
  void Dolly(float spreadPixels);

  void CamerarotatebyUser();
  void CamerarotatebyUser_();
  bool TurnByStep();

  void ShotRay();
  void Move_Go(engine::SceneObject& object, engine::Vec2 offset) const;

  bool CanPlay = false;  // A flight runs.

  Orbit orbit_;
  bool hasStartPont_ = false;  // The orbit knows where the pointer was a frame ago.
  bool isNotTouch = false;     // The finger that is down began beside the windows.

  bool Double = false;            // Two fingers are at work.
  engine::Vec2 Odl1{0}, Odl2{0};  // Where they were a frame ago.
  engine::Vec3 offect{0};         // From the terrain to the point that they hold.
  engine::Vec3 end{0};            // Where they have dragged it.
  engine::Vec3 speed_{0};         // Counts the terrain's glide down.
  bool up = false;                // They have lifted, so it may glide.

  bool IsSelect = false;  // The finger has picked an object.
  engine::Ref<engine::SceneObject> SelectGo_Hit;
  engine::Vec2 start{0};  // Where the pointer was a frame ago.
};
