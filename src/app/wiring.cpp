#include "app/wiring.h"

#include "services/java/java_side.h"
#include "voxel/voxel_resources.h"

namespace app {

void WireLayers(const Launch& /*launch*/) {
  services::RegisterJavaSide();
  RegisterVoxelResources();
}

}  // namespace app
