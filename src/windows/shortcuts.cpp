#include "windows/shortcuts.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "analytics/events/dic_enmy.h"
#include "analytics/sdk_manager_test.h"
#include "engine/resources/template.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/sound_define.h"
#include "framework/sound/sound_manager.h"
#include "game/game_manager.h"

using namespace engine;

void PlayButtonSound() { Game::SoundManager::Instance().PlaySound2D(Game::SoundDefine::button); }

SceneObject& MakeItem(std::string_view templatePath, SceneObject& list) {
  const auto item = Game::ResourceManager::Instance().Load<Template>(templatePath);
  if (!item) throw std::logic_error(fmt::format("there is no template \"{}\"", templatePath));
  return item->Instantiate(&list);
}

void ReportStageEvent(std::string_view id, const services::EventParams& details) {
  const GameManager& game = GameManager::Instance();
  services::EventParams params{{"stage", game.CurrentIndex}};
  for (const auto& [name, value] : details) params.Add(name, value);
  game.Event_sDK->SendEvent(id, DicEnmy::Fill(std::move(params)));
}

int TenthsOfPercent(float share) { return static_cast<int>(std::floor(share * 1000)); }
