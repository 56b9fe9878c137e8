#pragma once

// The look of the placeholder ads. Each is an interface of its own, above all windows.

#include "engine/scene/node.h"

namespace templates {

engine::Node HousePlayerScreen();
engine::Node HouseBanner();

}  // namespace templates
