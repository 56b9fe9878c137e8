#pragma once

#include "app/launch.h"

namespace app {

// Registers each layer's resources and services, and hands it its settings. It runs once, on a running engine, before
// the first scene is loaded.
void WireLayers(const Launch& launch);

}  // namespace app
