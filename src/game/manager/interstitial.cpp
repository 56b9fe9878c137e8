// The point at which an interstitial would be due.

#include "analytics/sdk_manager_test.h"
#include "engine/core/log.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

// All three conditions must hold: the video cooldown has run out, enough time has passed since
// insertAD, and more models are completed than the table asks for. Being due leads only to a log
// line and two events.
void GameManager::PlayInsert() {
  const bool isDue = InsertCdforvideo <= 0 && Clock::Now() - insertAD > timeforInsertAD &&
                     GetuserDate().completcount > Tuning().Interstitial_Model;
  if (!isDue) return;
  Log::Error("插页广告");
  Event_sDK->SendEvent("s_insert_click", "clickReturn", "click");
  Event_sDK->SendEvent("s_insert_notready", "s_insert_notready", "s_insert_notready");
}

void GameManager::RestartVideoCoolDown() { InsertCdforvideo = static_cast<float>(Tuning().Interstitial_CD); }

// The count goes on falling below zero, which is why PlayInsert tests for zero or less.
// RestartVideoCoolDown lifts it again after a rewarded video.
Task GameManager::WaitForVideo() {
  for (;;) {
    InsertCdforvideo -= 1;
    co_await Seconds(1);
  }
}
