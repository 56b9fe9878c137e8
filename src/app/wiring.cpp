#include "app/wiring.h"

#include "services/java/java_side.h"
#include "services/service_settings.h"
#include "templates/templates.h"
#include "voxel/voxel_resources.h"
#include "windows/panel_star.h"

namespace app {
namespace {

services::ServiceSettings ServiceSettingsFor(const Launch& launch) {
  const Settings& settings = launch.settings;
  return {.dataFolder = launch.data.Path(),
          .remoteConfigUrl = settings.remoteConfigUrl,
          .trackerUrl = settings.trackerUrl,
          .probeUrl = settings.probeUrl,
          .adFill = settings.adFill,
          .adAppKey = settings.adAppKey,
          .adTracking = settings.adTracking,
          .appLink = settings.appLink,
          .deferredAppLink = settings.deferredAppLink,
          .attributionReply = settings.attributionReply};
}

}  // namespace

void WireLayers(const Launch& launch) {
  services::Settings() = ServiceSettingsFor(launch);
  Panel_Star::storeHost = launch.settings.storeHost;
  Panel_Star::emailaddres = launch.settings.feedbackAddress;
  services::RegisterJavaSide();
  RegisterVoxelResources();
  templates::RegisterTemplates();
  Panel_Star::storeHost = launch.settings.storeHost;
  Panel_Star::emailaddres = launch.settings.feedbackAddress;
}

}  // namespace app
