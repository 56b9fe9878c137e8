#pragma once

#include "app/settings.h"
#include "engine/scene/node.h"

namespace app {

// The objects that the game starts with.
engine::Node FirstScene(const Settings& settings);

}  // namespace app
