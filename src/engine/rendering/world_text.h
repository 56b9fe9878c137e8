#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// A text that belongs to a place in the world. It is held for whoever asks, not drawn, and takes up no room.
class WorldText : public Component {
 public:
  std::string text;
};

}  // namespace engine
