#pragma once

#include <string>

#include "framework/singleton.h"

// A developer's switch for trying one model.
class TextConfig : public Game::VendraSingleton<TextConfig> {
 public:
  // When set, this model is loaded and saved in place of whichever the game asks for.
  std::string TextModleName;
};
