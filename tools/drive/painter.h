#pragma once

#include <optional>

#include "common/scene_box.h"
#include "drive/driver.h"

namespace drive {

engine::Vec2 ScreenCentreOf(const SceneBox& cell);

// Chooses colours, zooms, pans and paints with one finger and the wheel, until that many more cells are painted or the
// whole model is. It closes no window and uses no prop that is not armed already. When it cannot go on it throws: a
// DriveError when the game rightly takes no paint (no model is open, a window covers it, the brush steps have run
// out), and a DriveFault when an open model should take paint and does not.
void Paint(Driver& driver, std::optional<int> cells = std::nullopt);

}  // namespace drive
