/*
 * Hands the launch's settings to the layers that keep them in static storage, then registers the
 * layers' services and resources.
 */
#include "app/wiring.h"

#include "services/java/java_side.h"
#include "services/service_settings.h"
#include "templates/templates.h"
#include "voxel/voxel_resources.h"
#include "windows/panel_star.h"

namespace app {

void WireLayers(const Launch& launch) {
  services::Settings() = launch.settings;
  // Must follow the assignment above, which would overwrite the folder.
  services::Settings().dataFolder = launch.data.Path();
  Panel_Star::storeHost = launch.settings.storeHost;
  Panel_Star::emailaddres = launch.settings.feedbackAddress;

  services::RegisterJavaSide();
  RegisterVoxelResources();
  templates::RegisterTemplates();
}

}  // namespace app
