#include "app/first_scene.h"

#include "analytics/sdk_manager_test.h"
#include "analytics/statistics_controller.h"
#include "engine/rendering/camera.h"

namespace app {

using namespace engine;

namespace {

Node Analytics(const Settings& settings) {
  return Node("Analytics")
      .With<StatisticsController>([appId = settings.trackerAppId](auto& entry) { entry.appIdAndroid = appId; })
      .With<SDKManagerTest>();
}

}  // namespace

Node FirstScene(const Settings& settings) {
  return Node("Main", Analytics(settings),
              Node("Main Camera").With<Camera>([](Camera& camera) { camera.isMain = true; }));
}

}  // namespace app
