/*
 * Starts the ad manager on a test's own configuration and listens in on its reports.
 */
#include "ads/ads_test.h"

#include "engine/core/text.h"
#include "engine/resources/assets.h"

using namespace engine;

void AdsTest::StartManager(const std::string& config) {
  Assets::Register("Json/cfg/AdCfg", [config] { return std::make_shared<Blob>(config); });
  SceneObject::Create("Ads").Add<KRXTADManager>();
  RunFrames();
  // Wraps the collector found after the manager's first frame and still passes each report on to
  // it.
  Ad::ADUtil::calleeADDataCollect = [this, broker = Ad::ADUtil::calleeADDataCollect](const Ad::AdReport& report) {
    // An empty reason would leave a space at the end, which Trim removes.
    reports_.emplace_back(Trim(fmt::format("{} {} {}", report.unit, report.strEvent, report.reason)));
    broker(report);
  };
}
