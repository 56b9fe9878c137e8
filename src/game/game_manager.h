#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/game_respons.h"
#include "common/game_states.h"
#include "common/scene_box.h"
#include "data/saves/date_manager.h"
#include "engine/core/geometry.h"
#include "engine/tasks/clock.h"
#include "framework/singleton.h"
#include "game/game_windows.h"
#include "game/prop.h"
#include "voxel/voxel_manager.h"

namespace engine {
class ParticleEffect;
class Sprite;
class Template;
}  // namespace engine

class CameraMove;
class CameraMove_CreateScenery;
class MapList;
class ScreenShot;
class SDKDate;
class SDKManagerTest;
class SquareColumn;

// The controller of play: it starts the game, opens a model, turns touches into painted cells, finishes, saves and
// leaves it, and enters the scenery. The first scene holds it for the life of the process.
//
// Each section below is one source file in manager/.
class GameManager : public Game::VendraSingleton<GameManager> {
 public:
  using CurentState = ::CurentState;
  using GameScene = ::GameScene;
  using SceneBox = ::SceneBox;
  // Runs after the finish replay, with the name of the model's scene; empty for a model of no scene.
  using ReplayEnd = std::function<void(const std::string& scene)>;

  // The palette has a button for each colour number below this.
  static constexpr int kPaletteSize = 20;

  // ---- Set in the scene

  std::shared_ptr<GameWindows> windows;
  engine::Ref<CameraMove> cameraMove;
  engine::Ref<CameraMove_CreateScenery> createScenery;
  engine::Ref<MapList> mapList;
  engine::Ref<SquareColumn> squareColumn;
  engine::Ref<SDKManagerTest> Event_sDK;
  engine::Ref<engine::ParticleEffect> effect_gameover;
  std::shared_ptr<engine::Template> Finish_Amin;

  bool ABtest = true;     // Start-up waits for the remote configuration.
  int Colordistance = 2;  // How many pixels aside a tap that misses is tried again.
  float SoBolck = 0.01f;  // The zoom weight that painting needs to exceed.
  float DIS = 8;          // The pixels between two paint samples of a drag.
  engine::Color8 color;   // Highlights the unpainted cells of the chosen number.

  // ---- State that the windows and cameras share

  CurentState curentState = CurentState::NUll;
  GameScene curentGameScene = GameScene::MainUIScene;
  std::string UIStage = "Gallery";       // The menu's tab, for reports.
  bool Loading = true;                   // False while a model is being opened or unlocked: the lists ignore taps then.
  bool Sound = false;                    // Effects are muted.
  bool BGM = false;                      // Music is on.
  engine::Ref<DateManager> dateManager;  // Null until the saved records are loaded.

  std::string CurrentName;                       // The model opened last. It stays after the model is left.
  int CurrentIndex = 0;                          // Its number in the gallery.
  engine::Ref<engine::SceneObject> boxs;         // Holds the cells' quads; panning moves it.
  engine::Ref<engine::SceneObject> boxs_parent;  // Holds `boxs`, and stands at the cells' centre.
  engine::Bounds bounds;                         // Around the cells as they were built.
  int ReSpeed = 5;                               // Cells per step of the replay and of the bucket.
  int FlashSpeed = 5;                            // Cells per step of the reveal.

  std::string CurrentNumber;   // The chosen colour number.
  int CurrentScene = 0;        // The cells of the layer being painted,
  int CurrentCount = 0;        // and how many of them are painted.
  bool FlashSceneing = false;  // The layer has been revealed.
  bool ISblank = false;        // The finger that is down began on a cell or a window, so it does not pan.
  bool beganOnWindow = false;  // It began on a window, so it paints nothing either.
  bool isShotColor = false;    // The last paint attempt met a cell that it could paint.
  int RePlayStage = kNoReplay;

  bool ABStep = true;          // Painting by hand needs brush steps.
  int stepnum = 3000;          // Brush steps left.
  int sec = 0;                 // Seconds counted towards the next ones.
  float InsertCdforvideo = 0;  // Seconds that the interstitial point stays quiet after a rewarded video.

  std::vector<std::string> SceneModels;  // The models of the open scene.

  // ---- start_up.cpp

  // Loads the saved records and starts what depends on them.
  void InitDate(const std::string& name);

  // ---- opening.cpp

  // Opens a model for painting, or for looking at when it is finished. One that cannot be opened leads to the menu.
  void InitMap(const std::string& name);
  // Loads a model's files and builds nothing.
  void Load_Z(const std::string& name);
  // Builds the invisible quads that catch touches, all inactive, and the ground.
  bool BuildModel(float progress);
  // Whether the open model was finished before it was opened.
  bool IsComplet() const { return isComplet; }

  // ---- reveal.cpp

  engine::Task RefreshScene(int layer);
  // The cells of the layer being painted, bottom row first; none while no model is being painted.
  std::span<const SceneBox* const> Cells() const { return SceneBoxs; }

  // ---- painting.cpp

  // One paint attempt at a screen point. False when nothing there takes it, so that a point beside it is worth a try.
  bool ShotColor(engine::Vec2 point);
  // Whether the first finger is on a window.
  bool IsTouchedUI() const;
  // The choice holds also when it is made while a bomb is at work.
  void ChooseNumber(int number);
  // Tints the unpainted cells for the chosen number and the camera's zoom. When only the number has changed since the
  // last tint, only the cells of the old and the new number are touched.
  void ShowCurrentColorforSelect();

  // Values on one quad's own material.
  void ChangeColor(const SceneBox& cell, engine::Color tint);
  void ChangeTextAlpha(engine::SceneObject& quad, float alpha);
  void ChangeTextNumber(engine::SceneObject& quad, int number);

  // ---- progress.cpp

  // Counts the model's painted cells anew. A progress of 1 counts them all as painted.
  void InitPRO(float progress);
  // From 0 to 1; a model that has been begun shows at least a thousandth.
  float GetPro() const { return ProgressAt(colorend); }
  int PaintedCellCount() const { return colorend; }
  int TotalCellCount() const { return totallcolor; }
  // Tells the palette the layer's colours.
  void ReColorUI();
  void RecordPoint(int id) { ids->push_back(id); }
  // Closes the layer that has just been filled, and with the last one the model.
  void NextScene();

  // ---- replay.cpp

  void Replay();
  // Sets the painted face and the 3-D model into the finish animation.
  void PlayAnmaitonfor2D();
  void Init_2DAnmation();

  // ---- saving.cpp

  // Stores the play time and the prop stock; and, giving true, the progress when a model is being painted.
  bool SaveMapInfo();
  void Getusetime();
  // Adds the time since the last call to the open model's play time, stores that and gives the model's total.
  double GetUsetime();
  void Saveusetime() const;

  // ---- leaving.cpp

  // Leaves the open model: 0 for the menu, any other target for the model's scene.
  void ReturnMenu(int target);

  // ---- props.cpp

  // The three buttons. Without a stock they offer a video. The first gives whether its guide has been seen.
  bool UsePaintbucket();
  void GetAllNumber_Magnifier();
  void UseBoom();
  // The floating offer's button.
  void DynamicProp(int status);
  void CancelBucket() { IsUsePainBucket = false; }
  void CancelBoom() { IsUseBoom = UseBooming = false; }
  // Allows props and disarms them.
  void InitPro();
  // False while a bucket or a bomb is at work.
  bool IsUseprop() const { return UsePaintbucketing && !boom_effect; }
  // Tells the in-game window a prop's stock.
  void ReFlash(int status) const;
  void ClosePaintAni_Prop() { GetuserDate().PropGuide = true; }

  // ---- bucket.cpp, bomb.cpp, magnifier.cpp

  // Fills every cell of that number.
  void GetAllNumber(const std::string& number);
  // Paints rings of cells around a point of the world.
  void Boom(engine::Vec3 point);
  bool InView(const engine::SceneObject& target) const;

  // ---- brush_steps.cpp

  // Adds the steps earned since they were stored, and goes on counting.
  void InitTime();
  void InitTimeUI() const;
  // Put the time, and the count, into the saved record.
  void GetStepTime();
  void GetStepNumber();
  // Grants steps, also past the limit, and stores them.
  void ShowADforStep(int count);
  // Raises the most that steps come back to, for good, and stores it.
  void RaiseStepLimit(int steps);
  void WatchStepAD(engine::Action complet);
  bool WatchADforStep() const { return !ABStep || stepnum > 0; }

  // ---- interstitial.cpp

  // The moment at which an interstitial could show. It is only reported.
  void PlayInsert();
  // To be called after every rewarded video.
  void RestartVideoCoolDown();

  // ---- scenery.cpp

  // Enters a scene; `from` tells the reports where from: "0" the menu, "1" a model.
  void InitScene(const std::string& name, const std::string& from);
  // The scene that was entered last.
  const std::string& OpenScene() const { return CurrentModel; }
  void GetTerrain(const std::string& name);
  // Shows a finished model in the open scene. The caller adds it to the scene's record.
  void GetModel(const std::string& name);
  void SaveScene();
  // Reports the time spent in the scenery.
  void SenEvent_Return();
  // How many of a scene's models stand in it. It loads that scene's record in place of the one now loaded.
  void GetSceneProgress(const std::string& sceneName, int& current, int& total);

  // ---- accessors.cpp: the windows' way to the records and pictures

  Currency& GetUserDate() const { return dateManager->currency; }
  UserDate& GetuserDate() const { return dateManager->userDate; }
  TimeforGame& GetimeforGame() const { return dateManager->timeforGame; }
  CreatModel& GetCreateModel() const { return dateManager->creatModel; }
  Guide& GetGuide() const { return dateManager->guide; }
  std::vector<std::string>& GetUsesingName() const { return GetCreateModel().usingNames; }
  // The progress of each model that has been opened, from 0 to 1.
  std::map<std::string, float>& pros() const { return GetuserDate().pros; }
  void SaveGuide() const { dateManager->SetGuide(); }
  bool GetProp() const { return GetuserDate().PropGuide; }
  bool IsGuid() const { return GetuserDate().IsGuide; }

  // "Y" for each unlocked model and "N" for each locked one: as last worked out, and worked out anew.
  std::map<std::string, std::string>& GetUnlocked() const { return GetUserDate().Loadeds; }
  std::map<std::string, std::string>& GetAllunlock();
  // For a model that a video has unlocked; kept at once.
  void UnlockByVideo(const std::string& model);

  // Null when there is no such picture.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
  std::shared_ptr<engine::Sprite> GetSprite_Scene(const std::string& name) const;

  void ScreenShot_Click();

 private:
  static constexpr int kNoReplay = -1, kReplayRunning = 0, kReplayEnded = 1;

  // start_up.cpp
  void OnCreate() override;
  void OnInit() override;
  void StartAdService();
  engine::Task OnInit_SDK_Date();
  engine::Task WaitForRemoteConfiguration();
  void JoinTestGroup();
  void ShowFirstScreen();
  void ShowMenu();

  // opening.cpp
  engine::Task Load(std::string name);
  engine::Task LoadFiles(std::string name);
  void CountOpening();
  bool BuildLoadedModel(const std::string& name);
  void BuildCells();
  void ShowOpenedModel(const std::string& name);
  void CloseGuilde(int status);

  // reveal.cpp
  bool BeginLayer(int layer);
  void Reveal(SceneBox& cell);
  void EndLayer(int layer);

  // painting.cpp
  void OnFrame() override;
  void PaintTap(engine::Vec2 point);
  void PaintDrag(engine::Vec2 to);
  SceneBox* PaintableCellAt(engine::Vec2 point);
  bool SpendBrushStep();
  void Paint(SceneBox& cell);

  // progress.cpp
  float ProgressAt(int painted) const;
  int LayerCount() const { return static_cast<int>(infos->size()); }
  void ResumePaintOrder();
  void FinishModel();
  void GameWin();
  void GameOver(ReplayEnd onEnd);

  // replay.cpp
  void StartReplay(ReplayEnd onEnd);
  engine::Task FlashNext(ReplayEnd onEnd);
  engine::Task ReplayLayer(std::span<SceneBox*> cells, PaintOrder order);
  void Celebrate(ReplayEnd onEnd, std::string scene);
  void FindAnimationSlots(const engine::SceneObject& animation);
  void InvokeforCanRota();

  // saving.cpp
  void OnPause(bool paused) override;
  void OnQuit() override;
  void SaveOnInterruption();
  void SaveProgress();
  void StoreProgress();
  void ReportProgress(float percentage);
  void KeepPaintedWithProps();
  // Stores the props in stock and the unlocked models, as the code that changes either does at once.
  void SaveCurrency();

  // leaving.cpp
  engine::Task Return_Async(int target);
  void StopWorkOnCells();
  void ReportMilestones();
  void TearDownModel();

  // props.cpp
  int& Stock(Prop prop) const;
  bool TakeUpProp(Prop prop);
  void SpendProp(Prop prop);
  void GainProp(Prop prop, int amount);
  void OfferPropVideo(Prop prop, bool isFloatingOffer);
  std::vector<SceneBox*> UnpaintedCells(const std::string& number) const;

  // bucket.cpp, bomb.cpp, magnifier.cpp
  engine::Task FlashSceneNUM(std::string number);
  engine::Task _Boom(engine::Vec3 point);
  void PayForBoomAtWork();
  void FindWithMagnifier();
  void Calculation(std::span<SceneBox* const> AllNumber_Magnifier);
  void CameraMove_Magnifier(std::span<SceneBox* const> adjs);

  // brush_steps.cpp
  void InitStep();
  void StartToStepTime();
  engine::Task TimetoStep();
  void UpdateToUI(int time) const { GameRespons::UpdatetimeUI(time); }
  void SaveSteps();

  // interstitial.cpp
  engine::Task WaitForVideo();

  // scenery.cpp
  engine::Task InitScene_(std::string name, std::string from);
  void ListSceneModels(const std::string& name);

  std::shared_ptr<SDKDate> sDKDate;
  engine::Ref<ScreenShot> screenShot;
  engine::LocalTime dateTime;  // When the application started.

  // The open model. The lists and maps point into `cells_`, and go with it. It is filled once, to its reserved size, so
  // that its cells lie side by side: a retint walks them all, and scattered it would wait on memory for each.
  std::shared_ptr<CellMap> infos = std::make_shared<CellMap>();
  std::vector<SceneBox> cells_;
  std::map<int, std::vector<SceneBox*>> SceneBoxsDir;  // By layer.
  std::span<SceneBox*> SceneBoxs;                      // The layer being painted.
  // Its unpainted cells, by number, with what their tint needs, so that a retint reads no more than that.
  struct TintedCell {
    VoxelManager::BlockPlace place;
    float grey;
    SceneBox* cell;
  };
  std::unordered_map<std::string, std::vector<TintedCell>> unpaintedByNumber_;
  std::unordered_map<const engine::SceneObject*, SceneBox*> boxdir;  // The revealed cells, by their quads.
  engine::Ref<engine::SceneObject> plan;                             // The ground.
  PaintOrder ids = std::make_shared<std::vector<int>>();
  int Index_Hight = 0;  // The layer being painted.
  int BoxHight = 1;     // How many layers a finished one advances.
  int colorend = 0;     // The whole model's painted cells,
  int totallcolor = 0;  // and all its cells.
  float pro = 0;        // Its progress when it was opened.
  bool isComplet = false;
  engine::Vec2 dis{0};  // Where the drag was a frame ago.

  // What the unpainted cells of the layer show, as of the last tint; none when something else has changed them since.
  struct ShownTint {
    std::string number;
    engine::Color8 chosen;
    float alpha = 0;
  };
  std::optional<ShownTint> shownTint_;
  void TintCell(const SceneBox& cell, float alpha);
  template <class Tint>
  void TintUnpainted(const std::string& number, Tint tint);  // Tint: TintedCell -> Color.
  void ClearUnpainted();
  void ListUnpainted(SceneBox& cell);
  void ForgetUnpainted(SceneBox& cell);  // As it is painted.

  // The finish animation, and its holders of the 3-D model and of the face.
  engine::Ref<engine::SceneObject> InsFinish_Amin, Threed, Tow;
  float z = 0;  // The camera's depth from its rig.

  // Props.
  bool IsUsePainBucket = false;   // The bucket is armed.
  bool UsePaintbucketing = true;  // No bucket is at work.
  bool isFinishingFill_ = false;  // One has counted the model's last cells, and shows them before the finish.
  bool IsUseBoom = false;         // The bomb is armed.
  bool UseBooming = false;        // It is armed or at work: any number may be painted, for free.
  bool boom_effect = false;       // It is at work.
  bool isBoomPaid_ = false;       // It is at work, and was paid for when the cells that it has painted were kept.
  std::string num;                // The chosen number, to which it returns.

  // Times, in seconds of game time.
  std::map<std::string, double> usetime;  // How long each model has been open.
  bool isPlayTimeRunning_ = false;
  double Startime = 0;         // Since when play time has not been added up.
  double dateTimeGaming = 0;   // Since when progress has not been reported.
  double creattime = 0;        // Since when the scenery has not been reported.
  double insertAD = 0;         // The interstitial point is quiet from this moment,
  float timeforInsertAD = 60;  // for this long.

  // The scenery.
  std::string CurrentModel;  // The open scene.
  std::string pos;           // Where it was entered from.
};
