#pragma once

#include "engine/core/event.h"

// A signal for scene scripts. The game's own events are in GameRespons.
class GameResponse {
 public:
  static inline engine::Event<void()> OnParseVoxelComplete;
};
