#pragma once

// The template of each window, one source file each. The window classes find their parts by name, so a name that
// looks odd here is one that they ask for.

#include "engine/scene/node.h"

namespace templates {

// The canvas that all windows hang under, and its camera.
engine::Node InterfaceRoot();

engine::Node LoadingWindow();
engine::Node MenuWindow();
engine::Node GameWindow();
engine::Node BrushStepWindow();
engine::Node GuideWindow();
engine::Node SettlementWindow();
engine::Node FinishWindow();
engine::Node SceneryWindow();
engine::Node SettingsWindow();
engine::Node RatingWindow();
engine::Node NoVideoWindow();

}  // namespace templates
