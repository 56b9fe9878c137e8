/*
 * Moves the player's records between memory and the preferences store. InitDateManager sets the
 * order: the version mark is checked first because that may clear the store, then the tuning is
 * made ready, then the other records are reset and the stored ones read. Until that has ended
 * once, saves that go through SaveIfLoaded do nothing. Progress and scene records have keys built
 * from a model or scene name.
 */
#include "data/saves/date_manager.h"

#include <chrono>

#include "data/saves/record_store.h"
#include "data/saves/text_config.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

constexpr std::string_view kVersionKey = "versionforClear";
constexpr std::string_view kTuningKey = "GlobalDate";
constexpr std::string_view kUserKey = "userdate";
constexpr std::string_view kCurrencyKey = "currency";
constexpr std::string_view kStepsKey = "timeforgame";
constexpr std::string_view kGuideKey = "guide";

constexpr int kStoreVersion = 1;

std::string SceneKey(std::string_view scene) { return fmt::format("creatModel{}", scene); }

template <class Record>
void LoadOverOld(std::string_view key, Record& record) {
  if (std::optional<Record> stored = LoadRecord<Record>(key)) record = std::move(*stored);
}

}  // namespace

DateManager& DateManager::Instance() {
  if (!dateManager) {
    SceneObject& object = SceneObject::Create("DateManager");
    object.KeepAcrossScenes();
    dateManager = object.Add<DateManager>();
  }
  return *dateManager;
}

void DateManager::InitDateManager() {
  WipeOnFirstStart();
  // Remote values that arrived earlier in this start are in force already.
  if (!globalDate) GetGlobalDate();

  // Some of these take their defaults from the tuning, so they are made after it.
  gameDate = {};
  // The readers below leave a record alone when the store has no readable one, so without this
  // reset a second call would keep the earlier values.
  userDate = {};
  currency = {};
  creatModel = {};
  timeforGame = {};
  guide = {};

  GetTimeforGame();
  GetUserDate();
  GetCurrencyDate();
  GetGuide();
  isLoaded_ = true;
}

void DateManager::WipeOnFirstStart() {
  // Any mark, even a damaged one or one of a version below the first, shows that the game has run before, and that
  // there is progress to lose.
  const bool isFirstStart = !Preferences::Has(kVersionKey);
  versionforClear = LoadRecord<VersionforClearLoaclData>(kVersionKey).value_or(VersionforClearLoaclData());
  if (versionforClear.version >= kStoreVersion) return;

  if (isFirstStart) Preferences::Clear();
  // The mark is written after the clearing, which would otherwise remove it; later starts that
  // read it return early above.
  versionforClear.version = kStoreVersion;
  SaveVer();
}

void DateManager::LoadVer() { LoadOverOld(kVersionKey, versionforClear); }
void DateManager::GetUserDate() { LoadOverOld(kUserKey, userDate); }
void DateManager::GetCurrencyDate() { LoadOverOld(kCurrencyKey, currency); }
void DateManager::GetTimeforGame() { LoadOverOld(kStepsKey, timeforGame); }
void DateManager::GetGuide() { LoadOverOld(kGuideKey, guide); }

void DateManager::GetGlobalDate() {
  GetRemoteConfige();
  LoadOverOld(kTuningKey, *globalDate);
  SetToExclDate(false);
}

// A pause or a quit during start-up must not put defaults over what the store holds.
void DateManager::SaveIfLoaded(std::string_view key, const auto& record) const {
  if (isLoaded_) SaveRecord(key, record);
}

// Not held back by `isLoaded_`, because WipeOnFirstStart writes the mark while start-up is still
// under way.
void DateManager::SaveVer() const { SaveRecord(kVersionKey, versionforClear); }
void DateManager::SetGlobalDate() const { SaveRecord(kTuningKey, globalDate); }
void DateManager::SetCurrencyDate() const { SaveIfLoaded(kCurrencyKey, currency); }
void DateManager::SetTimeforGame() const { SaveIfLoaded(kStepsKey, timeforGame); }
void DateManager::SetGuide() const { SaveIfLoaded(kGuideKey, guide); }
void DateManager::SaveMap(const CellMap& cells) const { SaveIfLoaded(userDate.Level, cells); }

void DateManager::SetUserDate() const { SaveIfLoaded(kUserKey, userDate); }

void DateManager::SetLevel() {
  // With `Level` "cat" and `pro` at 0.5, `pros["cat"]` becomes 0.5. A later load of a changed
  // model paints its cells by that share.
  userDate.pros[userDate.Level] = userDate.pro;
  SetUserDate();
}

void DateManager::SaveGameDate() const {
  using namespace std::chrono;
  const std::string& trialModel = TextConfig::Instance().TextModleName;
  const auto start = steady_clock::now();
  // Load leaves `userDate.Level` alone during a trial, so the trial's name has to pick the key, or
  // its progress would replace that of another model.
  SaveIfLoaded(ProgressKey(trialModel.empty() ? userDate.Level : trialModel), gameDate);
  Log::Info("saveMap耗时{0}", duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::string DateManager::ProgressKey(std::string_view model) { return fmt::format("GameDate{}", model); }

void DateManager::LoadCreatModel(std::string_view scene) {
  // Assigned even when nothing is stored, so that the previous scene's record does not carry over.
  creatModel = LoadRecord<CreatModel>(SceneKey(scene)).value_or(CreatModel());
}

void DateManager::SaveCreatModel(std::string_view scene) const { SaveIfLoaded(SceneKey(scene), creatModel); }

void DateManager::GetRemoteConfige() {
  if (!globalDate) globalDate.emplace();
}

void DateManager::SetToExclDate(bool save) {
  // value() throws when there is no tuning record, so one must have been made first, as
  // GetRemoteConfige does.
  ExcelDataMgr::Instance().Config().GetgameProps() = globalDate.value();
  if (save) SetGlobalDate();
}
