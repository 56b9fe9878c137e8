#pragma once

// What is kept of the player between starts. Each record is stored as one JSON text, under its fields' names.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_states.h"
#include "data/record/fields.h"

// Orders whole numbers that are written as text by their value: "2" comes before "10".
struct NumberOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  }
};

// The ids of a layer's painted cells, in the order of painting. The game appends to the very list that the progress
// record holds, and may keep it after that record has been replaced.
using PaintOrder = std::shared_ptr<std::vector<int>>;

// The game counts on from stored counters without looking. So BoundCounters brings those of a loaded record between
// zero and this, which leaves room to count; refusing the record would cost the player all else that it holds.
inline constexpr int kLargestCounter = 1'000'000'000;

// The progress of one model.
struct GameDate {
  int Level = 0;  // The layer being painted.
  int Index_Hight = 0;
  int BoxHight = 1;  // The height of a layer.
  int Layer = 1;
  std::map<std::string, int, NumberOrder> SceneMap;           // By cell id: 1 when painted.
  std::map<std::string, PaintOrder, NumberOrder> userPoints;  // By layer. A loaded record holds no null.

  RECORD_FIELDS(Level, Index_Hight, BoxHight, Layer, SceneMap, userPoints);

  int GetIndex_Hight() const { return Index_Hight; }
  int GetLayer() const { return Layer; }
  int GetBoxHight() const { return BoxHight; }

  // Painting goes on layer by layer from these two. Opening the model brings them within its layers, so a loaded
  // record keeps its painted cells whatever they hold.
  void BoundCounters();
};

// The player's progress through the game.
struct UserDate {
  std::string Level = "螺旋桨飞机";   // The current model.
  float pro = 0;                      // Its progress, from 0 to 1.
  std::map<std::string, float> pros;  // The progress by model.
  int Town_Completed = 0, Island_Completed = 0, Home_Completed = 0, All_Completed = 0;
  int completcount = 0;  // Finished models.
  int Town_Deploy = 0, Island_Deploy = 0, Home_Deploy = 0, ALL_Deploy = 0;
  bool IsGuide = false;                         // The painting guide has been shown.
  CurentState curentState = CurentState::NUll;  // GamingState resumes LastGMap at the next start.
  std::string LastGMap;
  int version = 0;        // The highest content version of any model that has been opened.
  bool PropGuide = true;  // The bucket's guide is not to be shown.
  bool SceneGuide = false;
  int Gametimes = 0;                                                          // Models opened.
  bool tagforCustoms_clearance10 = false, tagforCustoms_clearance15 = false;  // These milestones were reported.

  RECORD_FIELDS(Level, pro, pros, Town_Completed, Island_Completed, Home_Completed, All_Completed, completcount,
                Town_Deploy, Island_Deploy, Home_Deploy, ALL_Deploy, IsGuide, curentState, LastGMap, version, PropGuide,
                SceneGuide, Gametimes, tagforCustoms_clearance10, tagforCustoms_clearance15);

  void BoundCounters();
};

// The props in stock, and what has been unlocked. A new one takes its stock from the tuning in force.
struct Currency {
  Currency();

  std::map<std::string, std::string> Loadeds;  // By model: "Y" when it is unlocked, else "N".
  bool unlock_Model_Panle = true;              // Ask before playing an unlock video.
  bool first_Watch_Unlock = true;              // That question has not been asked yet.
  bool Popup_Panle = true;                     // Ask before playing a prop's video.
  bool first_Watch_Popup = true;               // That question has not been asked yet.
  int PaintbucketCount, MagnifierCount, BoomCount;
  std::map<std::string, bool> WatchedtoUnlocked;  // By model: unlocked by a video.
  int ISevaluate = 0;                             // Finished models, counted for the rating prompt.

  RECORD_FIELDS(Loadeds, unlock_Model_Panle, first_Watch_Unlock, Popup_Panle, first_Watch_Popup, PaintbucketCount,
                MagnifierCount, BoomCount, WatchedtoUnlocked, ISevaluate);

  void BoundCounters();
};

// The brush steps. A new one is full, by the tuning in force.
struct TimeforGame {
  TimeforGame();

  std::optional<std::string> gameStartTime;  // The date on which the gallery was first shown.
  std::optional<std::string> StepTime;       // When steps last regenerated.
  int stepnumber;
  int time = 0;      // Seconds counted toward the next regeneration.
  int LimtStep = 0;  // How far the player has raised the limit.

  RECORD_FIELDS(gameStartTime, StepTime, stepnumber, time, LimtStep);

  void BoundCounters();
};

struct Guide {
  bool CreatSceneGuide = false;  // The scenery guide has been shown.

  RECORD_FIELDS(CreatSceneGuide);
};

// Where one model stands in a scene.
struct ModelEnmy {
  std::optional<std::string> ModelName;
  float Localpoint_X = 0, Localpoint_Y = 0, Localpoint_Z = 0;
  float rota_x = 0, rota_y = 0, rota_z = 0, rota_w = 0;
  float LocalScale_X = 0, LocalScale_Y = 0, LocalScale_Z = 0;
  int XRenderQueue = 0;

  RECORD_FIELDS(ModelName, Localpoint_X, Localpoint_Y, Localpoint_Z, rota_x, rota_y, rota_z, rota_w, LocalScale_X,
                LocalScale_Y, LocalScale_Z, XRenderQueue);
};

// What the player has made of one scene.
struct CreatModel {
  std::vector<std::string> usingNames;  // The models that stand in it.
  std::map<std::string, ModelEnmy> models;
  int Times = 0;  // How often it was entered.

  RECORD_FIELDS(usingNames, models, Times);

  void BoundCounters();
};

// From version 1 on, the store has had the wipe of the first start.
struct VersionforClearLoaclData {
  int version = 0;

  RECORD_FIELDS(version);
};
