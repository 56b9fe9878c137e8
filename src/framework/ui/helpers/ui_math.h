#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Game::UI::Core {

struct UIMath {
  // Where two endless lines meet, each given by two of its points; nothing when they are parallel.
  static std::optional<engine::Vec2> CalculateIntersection(engine::Vec2 lineFirstStart, engine::Vec2 lineFirstEnd,
                                                           engine::Vec2 lineSecondStart, engine::Vec2 lineSecondEnd);
};

}  // namespace Game::UI::Core
