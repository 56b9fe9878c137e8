// Whatever the ad configuration says, the mediation core runs on it, and answers each show exactly once.

#include <cstdlib>
#include <memory>

#include "ads/networks/ad_platform_imp.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tasks/threads.h"
#include "fuzz/fuzz_target.h"
#include "services/java/java_side.h"
#include "services/mediation/ad_trader.h"
#include "services/mediation/ad_util.h"

using namespace engine;
using Ad::ADUtil;

namespace {

void StartCore() {
  services::RegisterJavaSide();
  ADUtil::platform = std::make_unique<Ad::ADPlatformImp>();
  ADUtil::Init({.root = SceneObject::Create("ads"),
                .runOnMainThread = MainThread::Post,
                .collector = [](const Ad::AdReport&) {},
                .countryCode = "US"});
}

void RunFrames(Engine& engine) {
  for (int i = 0; i < 8; ++i) {
    ADUtil::OnUpdate(ADUtil::realtimeSinceStartup + 1);
    engine.RunFrame(1);
  }
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  Log::SetEnabled(false);
  Engine engine({});
  StartCore();
  ADTrader& core = ADTrader::inst;
  core.Deploy(bytes);
  core.ShowBanner("banner");
  for (const char* scene : {"main_reward", "main_inter"}) {
    core.Load(scene);
    RunFrames(engine);
    // The house player has no template here, so every show fails.
    int answers = 0;
    core.Show(scene, [&](bool) { ++answers; });
    RunFrames(engine);
    if (answers != 1) std::abort();
  }
  core.HideBanner("banner");
  core.Deploy("{}");
  RunFrames(engine);
  if (EscapedFailureCount() != 0) std::abort();
}
