/*
 * Small free functions that keep no state between calls; the sound and the event go through
 * singletons fetched anew each time.
 */
#include "windows/shortcuts.h"

#include <cmath>

#include "analytics/events/dic_enmy.h"
#include "analytics/sdk_manager_test.h"
#include "framework/sound/sound_define.h"
#include "framework/sound/sound_manager.h"
#include "game/game_manager.h"
#include "game/require_template.h"

using namespace engine;

void PlayButtonSound() { Game::SoundManager::Instance().PlaySound2D(Game::SoundDefine::button); }

SceneObject& MakeItem(std::string_view templatePath, SceneObject& list) {
  return RequireTemplate(templatePath)->Instantiate(&list);
}

void ReportStageEvent(std::string_view id, const services::EventParams& details) {
  const GameManager& game = GameManager::Instance();
  services::EventParams params{{"stage", game.CurrentIndex}};
  for (const auto& [name, value] : details) params.Add(name, value);
  game.Event_sDK->SendEvent(id, DicEnmy::Fill(std::move(params)));
}

// Rounding down keeps a nearly complete share below the top: 0.9996 becomes 999.6 and then 999,
// and only a share of 1 reaches 1000.
int TenthsOfPercent(float share) { return static_cast<int>(std::floor(share * 1000)); }
