#include "data/tables/excel_data_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "data/language/localization_mgr.h"
#include "data/tables/data_reader.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"

using namespace engine;

namespace {

constexpr std::string_view kTableFile = "Config";

template <class Value>
void AddOnce(ExcelDataMgr::Lookup<Value>& lookup, const std::string& name, const Value& value) {
  if (!lookup.emplace(name, value).second) throw std::runtime_error(fmt::format("two rows are named \"{}\"", name));
}

// Every language has its column, so that loading the texts cannot miss one.
static_assert(std::ranges::all_of(kLanguages, [](const Language& language) {
  return std::ranges::count(record::kFieldNames<table::languageDefine>, language.name) == 1;
}));

}  // namespace

bool ExcelDataMgr::InitData(std::string_view map) {
  problem_.clear();
  try {
    ReadTables();
    IndexModels();
    IndexLocks(map);
    IndexScenes();
    LoadTexts();
    if (config.gameProps.empty()) throw std::runtime_error("there is no tuning row");
  } catch (const std::runtime_error& error) {
    problem_ = fmt::format("Cannot use the table file \"{}\": {}", kTableFile, error.what());
    Log::Error("{}", problem_);
  }
  return problem_.empty();
}

void ExcelDataMgr::ReadTables() {
  config = {};
  const auto file = Assets::Load<Blob>(kTableFile);
  if (!file) throw std::runtime_error("it is missing");

  quillet::ByteStream stream{file->Bytes()};
  quillet::DataReader reader(stream);
  if (reader.ReadHeader(config.GetBuildID()) != quillet::FileState::OK) throw std::runtime_error("combine file crack!");
  table::Table::Deserialize(config, reader);
}

void ExcelDataMgr::IndexModels() {
  nametoindex = index = verformdole = {};
  SceneNametoModel.clear();
  ModelToSceneName.clear();
  for (const table::mapinfoDefine& row : config.mapinfo) {
    AddOnce(nametoindex, row.ModleNamne, row.ListIndex);
    AddOnce(index, row.ModleNamne, row.Index);
    AddOnce(SceneNametoModel, row.ModleNamne, row.SceneName);
    AddOnce(verformdole, row.ModleNamne, row.Version);
    ModelToSceneName[row.SceneName].push_back(row.ModleNamne);
  }
}

void ExcelDataMgr::IndexLocks(std::string_view map) {
  lockedinfo.clear();
  const auto addAll = [this](const auto& rows) {
    for (const table::mapinfoDefine& row : rows) AddOnce(lockedinfo, row.ModleNamne, row.IsLock);
  };
  map == "mapinfo" ? addAll(config.mapinfo) : addAll(config.mapinfo_B);
}

void ExcelDataMgr::IndexScenes() {
  SceneIndex.clear();
  for (const table::sceneinfoDefine& row : config.sceneinfo) {
    if (row.SceneName.empty()) Log::Error("有空ID");
    AddOnce(SceneIndex, row.SceneName, row.Index);
  }
}

void ExcelDataMgr::LoadTexts() const {
  for (const table::languageDefine& row : config.language) {
    for (const Language& language : kLanguages) {
      record::VisitField(row, language.name,
                         [&](const std::string& text) { LocalizationMgr::AddLanguage(language.name, row.ID, text); });
    }
  }
}
