// What the windows ask the game manager for.

#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"
#include "game/map_list.h"
#include "game/screen_shot.h"

using namespace engine;

// A model that the table locks is unlocked by its video, or by having been begun.
std::map<std::string, std::string>& GameManager::GetAllunlock() {
  // This is the stored map itself, not a copy. Each call clears and refills it, so what a caller
  // holds changes with the next call.
  Currency& currency = GetUserDate();
  currency.Loadeds.clear();
  for (const auto& [model, state] : ExcelDataMgr::Instance().lockedinfo) {
    const bool wasWatched = currency.WatchedtoUnlocked[model];
    // Only the state "N" can turn into "Y"; any other state passes through as the table has it. An
    // "N" model with progress 0.2 gives "Y" even if no video was watched.
    const bool isEarned = state == "N" && (wasWatched || ValueOrDefault(pros(), model) > 0);
    currency.Loadeds[model] = isEarned ? "Y" : state;
  }
  return currency.Loadeds;
}

// GetAllunlock rebuilds Loadeds from the table, so the entry there lasts only until its next call.
// The watched mark is what carries the unlock through.
void GameManager::UnlockByVideo(const std::string& model) {
  GetUserDate().Loadeds[model] = "Y";
  GetUserDate().WatchedtoUnlocked[model] = true;
  SaveCurrency();
}

std::shared_ptr<Sprite> GameManager::GetSprite(const std::string& name) const {
  std::shared_ptr<Sprite> thumbnail = ValueOrDefault(mapList->maplist, name);
  if (!thumbnail) Log::Error("没有找到对应的缩略图{}", name);
  return thumbnail;
}

std::shared_ptr<Sprite> GameManager::GetSprite_Scene(const std::string& name) const {
  return Game::ResourceManager::Instance().Load<Sprite>("SceneMap/" + name);
}

void GameManager::ScreenShot_Click() {
  if (screenShot) screenShot->OnScreenShotClick();
}
