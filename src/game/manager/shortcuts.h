#pragma once

// Short ways to what the game manager's source files reach for all the time.

#include <string>

#include "data/tables/excel_data_mgr.h"
#include "framework/sound/sound_manager.h"
#include "voxel/voxel_manager.h"

// The pause between two batches of cells, in the reveal and in the replay.
inline constexpr float kBatchSeconds = 0.05f;

inline VoxelManager& Voxels() { return VoxelManager::Instance(); }

inline void PlayEffect(const std::string& name) { Game::SoundManager::Instance().PlaySound2D(name, 1); }

// The map's value for the key; zero or empty when it has none.
template <class Map, class Key>
typename Map::mapped_type ValueOrDefault(const Map& map, const Key& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? typename Map::mapped_type() : entry->second;
}

// Empty for a model of no scene.
inline std::string SceneOf(const std::string& model) {
  return ValueOrDefault(ExcelDataMgr::Instance().SceneNametoModel, model);
}
