#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table.h"
#include "framework/singleton.h"

// Loads the table file at start-up, and keeps the tables and the lookups into them.
class ExcelDataMgr : public Game::Singleton<ExcelDataMgr> {
 public:
  template <class Value>
  using Lookup = std::map<std::string, Value, std::less<>>;

  // Reads the resource "Config" and hands its texts to LocalizationMgr. Lock states come from table mapinfo when `map`
  // is "mapinfo", else from mapinfo_B.
  // False when the file is missing, refused or broken, or has no tuning row: the game cannot run then.
  [[nodiscard]] bool InitData(std::string_view map);

  // Why InitData failed, in one line.
  const std::string& Problem() const { return problem_; }

  // Empty before InitData. Only the tuning row, Config().GetgameProps(), changes afterwards.
  table::Table& Config() { return config; }

  // By model name.
  Lookup<int> nametoindex;               // ListIndex
  Lookup<int> index;                     // Index
  Lookup<int> verformdole;               // Version
  Lookup<std::string> SceneNametoModel;  // SceneName
  Lookup<std::string> lockedinfo;        // IsLock

  // By scene name.
  Lookup<std::vector<std::string>> ModelToSceneName;  // Its models, in the order of their rows.
  Lookup<int> SceneIndex;

 private:
  void ReadTables();
  void IndexModels();
  void IndexLocks(std::string_view map);
  void IndexScenes();
  void LoadTexts() const;

  table::Table config;
  std::string problem_;
};

// The tuning in force.
inline table::gamePropsDefine& Tuning() { return ExcelDataMgr::Instance().Config().GetgameProps(); }
