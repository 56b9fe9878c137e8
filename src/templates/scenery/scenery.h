#pragma once

#include "engine/scene/node.h"

namespace templates {

// Makes each baked scene loadable as the template "ScenePrefab/<scene>", and their camera looks as AssetsCreatScene.
void RegisterScenery();

// What the scenery placer is given: one bar of a wire box, a selection box, and the pattern of a freely placed model.
engine::Node WireBar();
engine::Node SelectionBox();
engine::Node FreeModel();

}  // namespace templates
