#pragma once

// The rows of the game's tables. A field's place in RECORD_FIELDS is its number in the table file, so new fields go
// at the end, and those that the game no longer reads stay.

#include <string>

#include "data/record/fields.h"

namespace table {

// One day of the gallery's daily order.
struct DateSequenceDefine {
  int DateIndex = 0;
  std::string ModelSequence;  // The models' ListIndex numbers, separated by commas.
  std::string ModelSequence_B;

  RECORD_FIELDS(DateIndex, ModelSequence, ModelSequence_B);
};

// The game's tuning. Times are in seconds, and "power" is brush steps.
struct gamePropsDefine {
  int props_cd = 0;
  int unfilled_time = 0;
  float completion_lowerLimit = 0;
  float props_bucket_probability = 0;
  float props_magnifier_probability = 0;
  int progressBar_time = 0;
  int bucket_default_amount = 0;  // *_default_amount: a new player's stock.
  int magnifier_default_amount = 0;
  int ad_fixed_bucket = 0;  // ad_fixed_*: granted by the video of the prop's button.
  int ad_fixed_magnifier = 0;
  int ad_probability_bucket = 0;  // ad_probability_*: granted by the floating offer.
  int ad_probability_magnifier = 0;
  int guide_amount_condition = 0;  // The number of cells from which a layer shows the prop guide.
  int Interstitial_Model = 0;      // No interstitial until more models than this are finished,
  int Interstitial_time = 0;       // nor until this long after start-up.
  int Panel_Model = 0;             // The finished model that brings up the rating prompt.
  int Power_topLimit = 0;
  int PowerNumber_perAD = 0;
  int AddPower_CD = 0;  // The time that one regeneration takes.
  int PowerNumber_perAdd = 0;
  int boom_default_amount = 0;
  int ad_fixed_boom = 0;
  int ad_probability_boom = 0;
  int Interstitial_CD = 0;  // No interstitial for this long after a rewarded video.
  int Brush_Limit = 0;      // The level-end offer raises Power_topLimit by this,
  int Brush_multiple = 0;   // times this when its video is watched,
  int Power_Add = 0;        // which also grants these steps.
  int time_countdown = 0;   // How long that offer stays; negative for no countdown.

  RECORD_FIELDS(props_cd, unfilled_time, completion_lowerLimit, props_bucket_probability, props_magnifier_probability,
                progressBar_time, bucket_default_amount, magnifier_default_amount, ad_fixed_bucket, ad_fixed_magnifier,
                ad_probability_bucket, ad_probability_magnifier, guide_amount_condition, Interstitial_Model,
                Interstitial_time, Panel_Model, Power_topLimit, PowerNumber_perAD, AddPower_CD, PowerNumber_perAdd,
                boom_default_amount, ad_fixed_boom, ad_probability_boom, Interstitial_CD, Brush_Limit, Brush_multiple,
                Power_Add, time_countdown);
};

// One text in every language. The columns are named after the values of LanguageName.
struct languageDefine {
  std::string ID;
  std::string c_english, c_portuguese, c_russian, c_spanish, c_chs, c_cht;
  std::string c_japanese, c_korean, c_thai, c_vietnamese, c_indonesia, c_french;

  RECORD_FIELDS(ID, c_english, c_portuguese, c_russian, c_spanish, c_chs, c_cht, c_japanese, c_korean, c_thai,
                c_vietnamese, c_indonesia, c_french);
};

// One paintable model, and how the camera looks at it.
struct mapinfoDefine {
  int Index = 0;
  std::string ID;
  std::string ModleNamne;  // The model's name: its key everywhere.
  int ListIndex = 0;       // What the daily order calls it.
  std::string IsLock;      // "Y" when the model can be used in its scene from the start, else "N".
  int Posx = 0, Posy = 0, Posz = 0, Size = 0;
  int Revert_X = 0, Revert_Y = 0, Revert_Z = 0, Revert_Size = 0;
  int MaxSize = 0;
  int ResetX = 0, ResetY = 0, ResetZ = 0, ResetSize = 0;
  int MinSize = 0;
  int ShowSize = 0, ShowX = 0, ShowY = 0, ShowZ = 0;  // The view of the finished model.
  int ColorR = 0, ColorG = 0, ColorB = 0;             // From 0 to 255.
  std::string BoxTotal;
  int Rate = 0;           // The pace of the replay.
  int RfSpeed = 0;        // The pace at which the cells appear.
  std::string SceneName;  // May be empty.
  int Version = 0;        // Raised when the cell file changes, so that saved progress is laid over the new cells.

  RECORD_FIELDS(Index, ID, ModleNamne, ListIndex, IsLock, Posx, Posy, Posz, Size, Revert_X, Revert_Y, Revert_Z,
                Revert_Size, MaxSize, ResetX, ResetY, ResetZ, ResetSize, MinSize, ShowSize, ShowX, ShowY, ShowZ, ColorR,
                ColorG, ColorB, BoxTotal, Rate, RfSpeed, SceneName, Version);
};

// A model as a second test group sees it. Only its lock state is read.
struct mapinfo_BDefine : mapinfoDefine {};

struct sceneDataDefine {
  std::string Scene_name;
  std::string Scene_model;

  RECORD_FIELDS(Scene_name, Scene_model);
};

// One decorated scene.
struct sceneinfoDefine {
  int Index = 0;
  std::string ID;
  std::string SceneName;  // Also its text key and the name of its resources.
  std::string PreviewImage;
  std::string ModelName;  // Its models, separated by commas.

  RECORD_FIELDS(Index, ID, SceneName, PreviewImage, ModelName);
};

// One category of the menu.
struct sortinfoDefine {
  std::string type;       // The text key of its tab.
  std::string ModelName;  // Its models, separated by commas.

  RECORD_FIELDS(type, ModelName);
};

struct voxelDataDefine {
  int Level = 0;
  int Energy_total = 0;
  float Recovery_speed = 0;
  int Consume_speed = 0;
  float Fall_speed = 0;

  RECORD_FIELDS(Level, Energy_total, Recovery_speed, Consume_speed, Fall_speed);
};

}  // namespace table
