#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

// One colour of the open model and how far it has been painted.
struct ColorRow {
  engine::Color color;
  int number = 0;
  int cells = 0;
  int painted = 0;

  bool operator==(const ColorRow&) const = default;
};

// One row for each colour, in the order in which the model's cells first use them.
using ColorTable = std::vector<ColorRow>;

// The events through which the game manager, the voxel facade, the cameras, the scenery and the windows signal each
// other without knowing each other. Main thread only.
class GameRespons {
  template <class... Args>
  using Signal = engine::Event<void(Args...)>;
  using Text = const std::string&;

 public:
  GameRespons() = delete;

  // Opening and leaving a model

  // The tables and the saved records are loaded. It may come twice.
  static inline Signal<> Game_Start;
  // The model's name, and 0 when it is to be painted or 256 when it is finished.
  static inline Signal<Text, int> LoadModle;
  // The cells are built: their centre, the cell root's parent and the cell root.
  static inline Signal<engine::Vec3, engine::SceneObject&, engine::SceneObject&> GetCenterPoint;
  // The camera is to frame this model, whose progress is from 0 to 1.
  static inline Signal<Text, float> Camera_pos;
  // The colours of the layer that is being revealed; none for a finished model.
  static inline Signal<const ColorTable&> ReColors;
  // The in-game window is to show the model's progress as it stands.
  static inline Signal<> InitPro;
  // Every cell of this layer is showing.
  static inline Signal<int> SceneFlash;
  // The tutorial was closed: 0 by "close", 1 by "close_gui".
  static inline Signal<int> CloseGuide;
  // The player leaves the model: 0 for the main menu, 1 for the model's scene.
  static inline Signal<int> Btn_Return;

  // Painting

  // A cell was painted: its number, whether that finished the layer, and whether the bomb did it.
  static inline Signal<int, bool, bool> ShotColor;
  // The whole model's progress, from 0 to 1, after each painted cell.
  static inline Signal<float> ShowAllPro;
  // A layer is finished and another follows.
  static inline Signal<> ColouringOver;
  // How opaque the numbers on the painting face are to be.
  static inline Signal<float> OnNumberAlpha;
  // The player asks for the painting view to be reset.
  static inline Signal<> Btb_Remove;

  // Props

  // A prop (0 paint bucket, 1 magnifier, 2 bomb) and its stock as text.
  static inline Signal<int, Text> UsePaintbucket;
  // A hand is to point at the prop button.
  static inline Signal<> PaintbucketGuide;
  // The player asked for a prop's video and none is ready.
  static inline Signal<> PopNoad_gamePanel;
  // The player has gained that prop.
  static inline Signal<> ShowPro_ani_magnifier;
  static inline Signal<> ShowPro_ani_bucket;
  static inline Signal<> ShowPro_ani_boom;

  // Brush steps

  // The seconds counted towards the next step.
  static inline Signal<int> UpdatetimeUI;
  // The steps left.
  static inline Signal<int> UpdatenumberUI;
  // The most steps that can be held.
  static inline Signal<int> UpdateLimt;
  // The step bar is to move to its place for the current game scene.
  static inline Signal<> ChanggeUILaout;
  // The player asks for a video that gives steps; the action runs after the reward.
  static inline Signal<engine::Action> StepAD;
  // No such video is ready.
  static inline Signal<> ShowNoStepAD;
  // A paint was refused for want of steps.
  static inline Signal<> ShowPopStepAD;

  // Finishing and the replay

  // The last cell is painted.
  static inline Signal<> GameFinish_ForMesh;
  // The replay starts: for the meshes, then for the camera.
  static inline Signal<> Animation_StarPlay;
  static inline Signal<> GameFinish;
  // The replay has redrawn this layer.
  static inline Signal<int> Animation_ColoringOver;
  // The replay is over, and the player may turn the model.
  static inline Signal<> PlayBack;
  // The player asks for the replay again.
  static inline Signal<> Replay;
  // The player leaves the finish window.
  static inline Signal<> StopRotation;
  // The rating prompt is due.
  static inline Signal<> Showevaluate;
  // The finish window has opened and may point at the way to the scenes.
  static inline Signal<> ShowGuid_GotoScene;

  // Creating scenery

  // The mode has been entered.
  static inline Signal<> Onint_Create_Move;
  // Once per frame while it lasts.
  static inline Signal<> Update_Creat;
  // A placed model is selected.
  static inline Signal<engine::SceneObject&> ShowBoxs;
  // The name of the model that is now selected.
  static inline Signal<Text> GetSelectModelName;
  // Nothing is selected any more.
  static inline Signal<> HidBoxs;
  // The selected model is to turn; to grow (1) or shrink (any other value); to go, which gives its name.
  static inline Signal<> RotaModel;
  static inline Signal<int> ScaleModel;
  static inline engine::Event<std::string()> DeleCurrentModel;
  // On leaving: the terrain is to go, then the placed models.
  static inline Signal<> DeleCurrentTrans;
  static inline Signal<> ClearSceneModel;
  // The mode is left: 0 for the scenes or an unfinished model, 1 for the gallery, -1 for a model just unlocked.
  static inline Signal<int> Return_Create;

  // The main menu

  // The pager is to go to this page.
  static inline Signal<int> SetPoint;
  // This category's tab is to be highlighted.
  static inline Signal<int> OnBannerClick;
  // Whether sideways drags of a list go to the pager: true in the gallery, false in the player's own works.
  static inline Signal<bool> SetDirection;

  // Neither raised nor handled

  static inline Signal<> Effect_Game_Scene;
  static inline Signal<> GameOver_2D;
  static inline Signal<> BannerInit;
};
