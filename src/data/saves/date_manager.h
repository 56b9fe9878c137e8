#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/cells/cell_file.h"
#include "data/saves/records.h"
#include "data/saves/tuning_record.h"
#include "engine/scene/component.h"

// Owns the player's records and the cells of the open model. The records in memory are the truth while the game
// runs, and the game changes them in place; the store is written only by the operations below.
//
// Loading assigns to a record and never moves it, so a reference to a record or to one of its fields, such as
// `userDate.pros` or `creatModel.usingNames`, stays good and always shows the record now loaded.
class DateManager : public engine::Component {
 public:
  using VersionforClearLoaclData = ::VersionforClearLoaclData;
  using GlobalDate = ::GlobalDate;
  using Currency = ::Currency;
  using TimeforGame = ::TimeforGame;
  using Guide = ::Guide;
  using CreatModel = ::CreatModel;

  // Made on first use, and kept across scenes.
  static DateManager& Instance();

  // Loads the records and puts the player's tuning in force; the tables must be loaded. On the first start it clears
  // the whole store. Before it, the records hold their defaults and saving them does nothing.
  void InitDateManager();
  bool IsLoaded() const { return isLoaded_; }

  // Each reads one record, and leaves it as it is when the store has none that can be read.
  void LoadVer();
  void GetUserDate();
  void GetCurrencyDate();
  void GetTimeforGame();
  void GetGuide();
  void GetGlobalDate();  // Also puts it in force.

  // Each stores one record.
  void SaveVer() const;
  void SetUserDate() const;
  void SetLevel();  // The player's record, after entering `pro` into `pros` for the current model.
  void SetCurrencyDate() const;
  void SetTimeforGame() const;
  void SetGuide() const;
  void SetGlobalDate() const;
  void SaveGameDate() const;  // As the progress of the current model.
  void SaveMap(const CellMap& cells) const;

  // A scene that has no record gets a fresh one.
  void LoadCreatModel(std::string_view scene);
  void SaveCreatModel(std::string_view scene) const;

  // Makes sure that there is a tuning record for remote values to change.
  void GetRemoteConfige();
  // Puts the tuning record in force: copies it over the table's tuning row.
  void SetToExclDate(bool save);

  // Makes the model the current one and starts to load its cells and its progress, in place of any load under way.
  // Wait for LoadOver, then look at LoadFailed.
  void Load(const std::string& model);
  // Starts the load alone.
  void GetGameDate(const std::string& model);

  bool LoadOver = false;
  // The cell file is missing or malformed. The cells, the progress and the current model are then as before the load.
  bool LoadFailed = false;
  // Never null. A load makes a new map, so whoever shares the old one keeps it.
  std::shared_ptr<CellMap> voxelInfos = std::make_shared<CellMap>();

  VersionforClearLoaclData versionforClear;
  std::optional<GlobalDate> globalDate;
  UserDate userDate;
  Currency currency;
  TimeforGame timeforGame;
  Guide guide;
  GameDate gameDate;      // Of the current model.
  CreatModel creatModel;  // Of the scene last given to LoadCreatModel.

 private:
  void WipeOnFirstStart();
  void SaveIfLoaded(std::string_view key, const auto& record) const;
  static std::string ProgressKey(std::string_view model);

  engine::Task LoadbyAsync(std::string model);
  void FailLoad(const std::string& model, std::string_view reason);
  void LoadProgress(const std::string& model);
  // True when the model's content is newer than any that the player has opened.
  bool RaiseVersion(const std::string& model);

  static inline engine::Ref<DateManager> dateManager;
  bool isLoaded_ = false;
  engine::TaskHandle load_;
  std::string modelBeforeLoad_;
};
