#pragma once

// The in-game window's pieces for the paint bucket, the magnifier and the bomb.

#include <vector>

#include "engine/scene/node.h"

namespace templates {

// The three buttons, in a row at that height above the bottom of the screen.
std::vector<engine::Node> PropButtons(float height);

// The three floating offers. Each slides in when it is shown, and out again on the trigger "out".
std::vector<engine::Node> PropOffers();

// The three popups that offer a prop for a video.
std::vector<engine::Node> PropPopups();

}  // namespace templates
