#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/tables/rows.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "game/cameras/orbit.h"

namespace engine {
class Camera;
class Light;
class Material;
struct Touch;
}  // namespace engine

class AssetsCreatScene;

// The rig that carries the main camera: it frames a model, follows the player's pans and pinches, flies for the props
// and orbits a finished model. The camera never moves to pan; the game manager's cell root does.
//
// Each section below is one source file, camera_move_<section>.cpp.
class CameraMove : public engine::Component {
 public:
  // ---- Set in the scene

  engine::Ref<engine::Camera> MainCamera;  // A child of the rig.
  engine::Ref<engine::Light> light;
  std::shared_ptr<engine::Material> sky;
  engine::Color fogcolor1, fogcolor2;  // For a model, and for the scenery.
  engine::Color UI_MainColor, UI_GamingColor, PlayingColor;

  float CanPaint = 15;              // Painting works up to this far out from the closest zoom.
  float MinSize = 5, MaxSize = 40;  // The zoom's limits; each model brings its own.
  float Damper = 0.2f;              // The share of its speed that a gliding orbit loses per frame.
  int _RotationSpeed = 1;           // Degrees per second for each pixel that the finger moves in a frame.
  int RotationSpeed_slef = 15;      // Degrees per second of the automatic spin.
  bool canScale = true;

  // ---- framing

  // Takes every model's camera values from the tables.
  void Initdate();
  // The background of the gallery, of the menu's other pages, or of painting.
  static constexpr int kGalleryBackground = 0, kMenuBackground = 1, kPaintingBackground = 2;
  void SetCamareColor(int panel);
  // The painting view; or, at a progress of exactly 1, the finished view.
  void SetCamera(const std::string& model, float progress);
  // Puts the painting view back in the middle.
  void Btn_Remove();
  // The look of the scene with that number, and the way back from it.
  void CameraZore(int index);
  void Return_Menu_Create(int target);

  // ---- gestures

  // The zoom weight: 1 at the closest zoom, 0 at CanPaint further out, and beyond both.
  float Cameraoptical() const;
  // Zooms in by `delta` units of size, keeping what is under the screen point where it is.
  void Enlarge(float x, float y, float delta);

  // Other ways of driving the view, which the frame does not use: by the pointer alone, or by a zoom control.
  void CenterZoom_() { CenterZoom_Phone(); }
  void CenterZoom();
  void CameraMoveByTouch();
  void CameraMove_Eidtor();
  void OnScaleCallback(float dis);
  engine::Vec3 CamareMoveScale(engine::Vec3 screenPoint) const;
  // The painting view's zoom, as its orthographic size.
  float GetAllNumber() const;

  // ---- flights

  // Frames the whole model after a bucket fill.
  void Move_bucket();
  // Brings a cell to the middle of the view.
  void MoveTo_Magnifier(const engine::SceneObject& center);

  bool isMoveing_Magnifier = true;  // False while the magnifier's flight runs.

  // ---- orbit

  // The finished view with its orbit held back. It takes both CanPlay and CanRota to release it.
  void StartRotate();
  void CanPlay() { Canplay = true; }
  void CanRota();

  // An automatic spin, which the game does not start; StopRotation ends it when it was started under its own name.
  engine::Task RunRota();
  void StopRotation() { StopTask("RunRota"); }
  void Camerarotateslef();
  // The orbit drag by the pointer alone.
  void CamerarotatebyUser();

 private:
  // framing
  void OnCreate() override;
  void OnFirstFrame() override;
  void LookAtFace(float orthographicSize);
  void ShowFinishedView();
  void PlaceRig(engine::Vec3 position, engine::Vec3 cameraOffset, engine::Quat cameraRotation);

  // gestures
  void OnFrame() override;
  void HandlePaintingInput();
  bool AreGesturesAllowed() const;
  enum class Gestures { None, Painting, Orbit };
  void TakeUpFingers(Gestures gestures);
  void CenterZoom_Phone();
  void StartZoomFlight();
  void SpringBack();
  void HandleTwoFingers(const engine::Touch& first, const engine::Touch& second);
  void Pinch(engine::Vec2 first, engine::Vec2 second);
  void HandOver(engine::Vec2 screenPoint);
  void AnchorPan(engine::Vec2 screenPoint);
  void Pan();

  // flights
  engine::Task Move_Zoom_size();
  engine::Task Move_Bucket_size();
  void StopFlights();

  // orbit
  void CamerarotatebyUser_Ph();
  void CamerarotatebyUser_();
  void DragOrbit(PitchRange range);
  bool TurnByStep(PitchRange range);

  std::map<std::string, table::mapinfoDefine> CameraPra;
  table::mapinfoDefine objs;  // The open model's.
  std::shared_ptr<AssetsCreatScene> assetsScene;

  bool isFinishedView_ = false;
  float size = 0;        // The zoom at which the model opened.
  bool CanMove = false;  // Painting gestures are on.

  // What the fingers that are down were last taken up for. A change of view forgets it, so that the gestures after it
  // take them up again where they are.
  Gestures takenUpFor_ = Gestures::None;
  bool canPan = true;
  bool m_isSinleFinger = true;          // No pinch is under way.
  bool down = false;                    // The finger that is down still counts as a tap.
  bool isTapZoomPending_ = false;       // A tap has started the zoom flight and the pointer has not lifted since.
  engine::Vec3 offect{0};               // From the cell root to the point that the finger holds.
  engine::Vec2 oldPos1{0}, oldPos2{0};  // The pinching fingers a frame ago.
  engine::Vec2 poscame{0};              // Where the pinch began.

  bool Canplay = false;
  bool isWaitiforendig = true;
  bool isDown = false;  // A finger is turning the model.
  Orbit orbit_;
};
