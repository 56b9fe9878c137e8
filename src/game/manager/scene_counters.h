/*
 * Ties a scene's name to the fields of the player's record that count its completed and deployed
 * models, and to the functions that report them. CountersOf finds the row by name. The caller
 * raises the field through its member pointer and hands the new count to the hook, as GameWin does
 * for a completed model.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "analytics/events/app_flyer_event.h"
#include "data/saves/records.h"

// What the player's record counts for one scene, and the attribution hooks that are told of it.
struct SceneCounters {
  std::string_view scene;
  int UserDate::* completed;
  void (*onCompleted)(int count);
  void (*onModelCompleted)(std::string_view model);
  int UserDate::* deployed;
  void (*onDeployed)(std::string_view count);
  void (*onModelDeployed)(std::string_view model);
};

inline constexpr SceneCounters kSceneCounters[] = {
    {"Dream Town", &UserDate::Town_Completed, AppFlyerEvent::Town_Completed, AppFlyerEvent::Town_CompleteModel_ID,
     &UserDate::Town_Deploy, AppFlyerEvent::Town_Deploy, AppFlyerEvent::Town_DeployModel_ID},
    {"Dream Island", &UserDate::Island_Completed, AppFlyerEvent::Island_Completed,
     AppFlyerEvent::Island_CompleteModel_ID, &UserDate::Island_Deploy, AppFlyerEvent::Island_Deploy,
     AppFlyerEvent::Island_DeployModel_ID},
    {"Dream Home", &UserDate::Home_Completed, AppFlyerEvent::Home_Completed, AppFlyerEvent::Home_CompleteModel_ID,
     &UserDate::Home_Deploy, AppFlyerEvent::Home_Deploy, AppFlyerEvent::Home_DeployModel_ID},
};

// Null for a scene that has no counters.
inline const SceneCounters* CountersOf(std::string_view scene) {
  // The name has to match exactly, case included. The result points into the constant table, so it
  // stays valid and nobody frees it.
  const auto found = std::ranges::find(kSceneCounters, scene, &SceneCounters::scene);
  return found == std::end(kSceneCounters) ? nullptr : found;
}
