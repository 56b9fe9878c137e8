#pragma once

#include <optional>

#include "common/scene_box.h"
#include "drive/driver.h"

namespace drive {

engine::Vec2 ScreenCentreOf(const SceneBox& cell);

// Chooses colours, zooms, pans and paints with one finger and the wheel, until that many more cells are painted or the
// whole model is. It closes no window and uses no prop that is not armed already; it throws when it cannot go on.
void Paint(Driver& driver, std::optional<int> cells = std::nullopt);

}  // namespace drive
