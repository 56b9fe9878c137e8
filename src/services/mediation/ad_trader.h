#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/mediation/waterfall.h"

namespace Ad {

// A native ad that is being shown.
class INativeWrapper {
 public:
  virtual ~INativeWrapper() = default;
  // Whether the game has to lay the ad out itself.
  virtual bool UseCustomUI() const = 0;
  virtual void Dispose() = 0;
};

}  // namespace Ad

// The mediation core: it keeps an ad ready for each scene that was asked to load, from whichever network has one.
// Set up Ad::ADUtil first. A scene that the configuration lacks never has an ad. Callbacks come on the main thread,
// never from inside a call.
class ADTrader {
 public:
  static ADTrader inst;

  // Starts the networks and makes the units, in place of any earlier ones. A malformed text leaves no scene.
  void Deploy(std::string_view text);

  // The core goes on trying until the scene has an ad. After a show it must be asked again.
  void Load(std::string_view scene);
  // Whether Show would begin an ad now.
  bool IsAvaiable(std::string_view scene) const;
  // `onClose` is called exactly once, also when the ad fails or there is none.
  void Show(std::string_view scene, std::function<void(bool isRewarded)> onClose);

  // The banner appears once a network has one. Asking again meanwhile changes nothing.
  void ShowBanner(std::string_view scene);
  void HideBanner(std::string_view scene);

  // No network has native ads, so the answer is null.
  void ShowNative(std::string_view scene, std::function<void(std::shared_ptr<Ad::INativeWrapper>)> onShow);

  // As Waterfall::State; "Uninit" for an unknown scene.
  std::string SceneState(std::string_view scene) const;
  // Each unit's state and network, by its place in the scene.
  std::map<int, std::vector<std::string>> SceneUnitsState(std::string_view scene) const;

  // Ad::ADUtil::OnUpdate calls this.
  void Tick();

 private:
  void MakeUnits(const Ad::AdCfg& cfg);
  std::vector<Ad::Waterfall::Step> StepsOf(const Ad::SceneCfg& scene, const Ad::AdCfg& cfg) const;
  Ad::Waterfall* Find(std::string_view scene) const;

  std::map<std::string, std::shared_ptr<Ad::ADUnitBase>> units_;
  std::map<std::string, std::unique_ptr<Ad::Waterfall>, std::less<>> scenes_;
  bool isShowing_ = false;
};
