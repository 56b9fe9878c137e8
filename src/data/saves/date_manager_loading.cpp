// Loading a model: its cells, and the player's progress on them.

#include <algorithm>
#include <ranges>
#include <utility>

#include "data/saves/date_manager.h"
#include "data/saves/record_store.h"
#include "data/saves/text_config.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"
#include "engine/tasks/threads.h"

using namespace engine;

namespace {

// A cell file on its way through the worker. Only the main thread touches it.
struct PendingParse {
  bool isDone = false;
  std::shared_ptr<CellMap> newobj;  // Null when the file is malformed.
};

std::shared_ptr<const PendingParse> ParseOnWorker(std::shared_ptr<const Blob> file) {
  const auto parse = std::make_shared<PendingParse>();
  Worker::Run([parse, file = std::move(file)] {
    std::optional<CellMap> cells = ParseCellFile(file->Bytes());
    MainThread::Post([parse, shared = cells ? std::make_shared<CellMap>(std::move(*cells)) : nullptr] {
      *parse = {.isDone = true, .newobj = shared};
    });
  });
  return parse;
}

// A model that was begun still looks begun, and an unfinished one still has a cell to paint.
int PaintedShare(float progress, int cells) {
  const float exact = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(cells);
  const int painted = exact > 0 && exact < 1 ? 1 : static_cast<int>(exact);
  return progress < 1 && painted == cells ? std::max(cells - 1, 0) : painted;
}

// The saved cell ids mean nothing in a changed cell file, so each layer gets the same share of painted cells instead.
void MarkPainted(CellMap& layers, float progress) {
  for (std::vector<VoxelInfo>& cells : std::views::values(layers)) {
    const int painted = PaintedShare(progress, static_cast<int>(cells.size()));
    for (VoxelInfo& cell : std::views::take(cells, painted)) cell.ISdyeing = 1;
  }
}

}  // namespace

void DateManager::Load(const std::string& model) {
  const std::string& trialModel = TextConfig::Instance().TextModleName;
  if (!trialModel.empty()) return GetGameDate(trialModel);

  GetGameDate(model);
  userDate.Level = model;
  Log::Info("userdatename{}", model);
}

void DateManager::GetGameDate(const std::string& model) {
  Log::Info("{}", model);
  if (load_.IsRunning()) {
    load_.Stop();
  } else {
    modelBeforeLoad_ = userDate.Level;
  }
  load_ = StartTask(LoadbyAsync(model));
}

Task DateManager::LoadbyAsync(std::string model) {
  LoadOver = LoadFailed = false;

  const auto resourceRequest = Assets::LoadAsync("2d_X/" + model);
  while (!resourceRequest->isDone) co_await NextFrame();
  const auto file = std::dynamic_pointer_cast<Blob>(resourceRequest->asset);
  if (!file) co_return FailLoad(model, "missing");
  // A model may be named like a saved record, which this mark must not replace.
  if (!Preferences::Has(model)) Preferences::SetString(model, "1");

  const auto parse = ParseOnWorker(file);
  while (!parse->isDone) co_await NextFrame();
  if (!parse->newobj) co_return FailLoad(model, "malformed");

  voxelInfos = parse->newobj;
  LoadProgress(model);
  LoadOver = true;
}

void DateManager::FailLoad(const std::string& model, std::string_view reason) {
  Log::Report("The cell file of model \"{}\" is {}", model, reason);
  // The progress in memory is still the earlier model's, and must not be saved as this one's.
  userDate.Level = modelBeforeLoad_;
  LoadOver = LoadFailed = true;
}

void DateManager::LoadProgress(const std::string& model) {
  const std::string key = ProgressKey(model);
  Log::Info("{}", Preferences::Has(key) ? "有key" : "没有key");
  std::optional<GameDate> stored = LoadRecord<GameDate>(key);
  const bool isOutdated = RaiseVersion(model) && stored;
  gameDate = std::move(stored).value_or(GameDate());
  if (!isOutdated) return;

  gameDate.SceneMap.clear();
  const auto progress = userDate.pros.find(model);
  if (progress != userDate.pros.end()) MarkPainted(*voxelInfos, progress->second);
}

bool DateManager::RaiseVersion(const std::string& model) {
  const auto& versions = ExcelDataMgr::Instance().verformdole;
  const auto found = versions.find(model);
  const int version = found != versions.end() ? found->second : 0;
  if (version <= userDate.version) return false;
  userDate.version = version;
  return true;
}
