#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/manager/krxt_ad_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "services/house/house_player.h"
#include "services/java/java_side.h"
#include "services/mediation/ad_util.h"
#include "services/service_settings.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "templates/templates.h"

// The engine with the stand-in networks and the game's own house ads.
class AdsTest : public EngineTest {
 protected:
  using AdFill = services::AdFill;

  void Configure(engine::Platform& platform) override { platform.resources = Built("resources"); }

  void SetUp() override {
    EngineTest::SetUp();
    services::RegisterJavaSide();
    templates::RegisterTemplates();
  }

  // Runs the ad manager's first frame on that configuration.
  void StartManager(const std::string& config);

  // Long enough for a network to answer.
  void Settle() { RunSeconds(0.5f); }
  void WatchToEnd() { RunSeconds(services::HousePlayer::kSeconds + 0.5f); }
  void CloseEarly() { Tap("HousePlayer(Clone)", "close"); }
  void Tap(const char* screen, const char* path) {
    const engine::SceneObject* object = engine::Scene::Find(screen);
    ASSERT_TRUE(object) << screen;
    TapAt(engine::ScreenRect(object->Child(path)).Center());
    Settle();
  }
  static bool ShowsBanner() { return engine::Scene::Find("HouseBanner(Clone)"); }

  // What the collector has heard since the last call, each as "unit event" or "unit event reason".
  std::vector<std::string> NewReports() { return std::exchange(reports_, {}); }

  AdFill& fill = services::Settings().adFill;

 private:
  std::vector<std::string> reports_;
};
