/*
 * Builds the units and one Waterfall per scene from the configuration, then routes calls by scene
 * name. Load and ShowBanner merely record a wish; Tick makes the waterfalls act on it. Scenes
 * share the units in units_, so MakeUnits has to run before StepsOf. isShowing_ spans all scenes:
 * while one ad is up, no scene has one available.
 */
#include "services/mediation/ad_trader.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "services/mediation/ad_util.h"

using namespace Ad;

ADTrader ADTrader::inst;

void ADTrader::Deploy(std::string_view text) {
  // Disposing ends a running show, so its close callback is still queued although the unit itself
  // goes.
  for (const auto& [code, unit] : units_) unit->Dispose();
  scenes_.clear();
  units_.clear();

  const std::optional<AdCfg> cfg = ParseAdCfg(text, ADUtil::CountryCode());
  if (!cfg) return engine::Log::Warning("The ad configuration is malformed: there will be no ads");
  MakeUnits(*cfg);
  for (const SceneCfg& scene : cfg->scenes) {
    scenes_.emplace(scene.name, std::make_unique<Waterfall>(StepsOf(scene, *cfg), scene.interval));
  }
}

void ADTrader::MakeUnits(const AdCfg& cfg) {
  ADPlatform& platform = *ADUtil::platform;
  platform.Init(cfg);
  for (const AdUnitRawData& info : cfg.units) {
    if (!platform.HasInited(info.adChannel)) platform.InitMobs(info.adChannel);
    // A format that the network lacks gives null and no unit. Of two units with the same code the
    // first stays.
    if (std::shared_ptr<ADUnitBase> unit = platform.GenUnit(info)) units_.emplace(info.code, std::move(unit));
  }
}

// Groups and units that do not exist are left out.
std::vector<Waterfall::Step> ADTrader::StepsOf(const SceneCfg& scene, const AdCfg& cfg) const {
  std::vector<Waterfall::Step> steps;
  for (const std::string& groupCode : scene.groups) {
    const auto group = std::ranges::find(cfg.groups, groupCode, &GroupCfg::code);
    if (group == cfg.groups.end()) continue;
    for (const std::string& unitCode : group->units) {
      const auto unit = units_.find(unitCode);
      if (unit == units_.end()) continue;
      // With a load limit of 20 and a group cooldown of 30, each unit of the group carries 20 and
      // 30 here. The terms belong to the step and not the unit, as one unit may serve several
      // scenes.
      steps.push_back({unit->second, {scene.name, groupCode, cfg.unitStandLoadSec, group->cooldown}});
    }
  }
  return steps;
}

void ADTrader::Load(std::string_view scene) {
  if (Waterfall* waterfall = Find(scene)) waterfall->WantAd();
}

bool ADTrader::IsAvaiable(std::string_view scene) const {
  const Waterfall* waterfall = Find(scene);
  return !isShowing_ && waterfall && waterfall->HasAd();
}

void ADTrader::Show(std::string_view scene, std::function<void(bool)> onClose) {
  if (!IsAvaiable(scene)) return ADUtil::Later(std::bind_front(std::move(onClose), false));
  isShowing_ = true;
  // The scene's name is copied and looked up again at the close, since Deploy may have replaced
  // the waterfalls meanwhile. The flag drops before `onClose` runs, so that the game can show
  // another scene's ad from there.
  Find(scene)->TakeAd().Present([this, scene = std::string(scene), onClose = std::move(onClose)](bool isRewarded) {
    isShowing_ = false;
    if (Waterfall* waterfall = Find(scene)) waterfall->RestartInterval();
    onClose(isRewarded);
  });
}

void ADTrader::ShowBanner(std::string_view scene) {
  if (Waterfall* waterfall = Find(scene)) waterfall->WantBanner();
}

void ADTrader::HideBanner(std::string_view scene) {
  if (Waterfall* waterfall = Find(scene)) waterfall->HideBanner();
}

void ADTrader::ShowNative(std::string_view, std::function<void(std::shared_ptr<INativeWrapper>)> onShow) {
  ADUtil::Later(std::bind_front(std::move(onShow), nullptr));
}

std::string ADTrader::SceneState(std::string_view scene) const {
  const Waterfall* waterfall = Find(scene);
  return waterfall ? waterfall->State() : "Uninit";
}

std::map<int, std::vector<std::string>> ADTrader::SceneUnitsState(std::string_view scene) const {
  std::map<int, std::vector<std::string>> states;
  if (const Waterfall* waterfall = Find(scene)) {
    for (int place = 0; const auto& [unit, errand] : waterfall->Steps()) {
      states[place++] = {unit->State(), unit->strCh()};
    }
  }
  return states;
}

void ADTrader::Tick() {
  for (const auto& [name, waterfall] : scenes_) waterfall->Tick();
}

// The map's std::less<> compares a string_view directly, so no string is built for the search.
Waterfall* ADTrader::Find(std::string_view scene) const {
  const auto found = scenes_.find(scene);
  return found == scenes_.end() ? nullptr : found->second.get();
}
